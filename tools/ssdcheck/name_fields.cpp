/*
 * Checks name lengths against a field table for each kind of file. For every line and every field
 * whose keyword begins it, the first word after the keyword, plus the field's suffix, is compared
 * with the field's capacity. A longer name is reported at that line.
 */
#include "name_fields.h"

#include "core/line_pattern.h"

namespace {

// Capacities in characters; only a name strictly longer than its capacity is reported.
constexpr size_t objectName = 14;
constexpr size_t environmentName = 19;
constexpr size_t worldName = 21;
constexpr size_t sceneDir = 49;
constexpr size_t nextSceneName = 31;

}  // namespace

void checkNameFields(const EntryLines& entry, const std::vector<NameField>& fields, Findings& findings)
{
    const std::vector<std::string>& lines = entry.lines();
    for (size_t i = 0; i < lines.size(); ++i)
        for (const NameField& field : fields) {
            PatternValues values;
            const std::string pattern = std::string(field.keyword) + " %s";
            // A keyword line whose pattern scan fails, such as one without a name, is skipped.
            if (!startsWith(lines[i].c_str(), field.keyword) || !scanPattern(lines[i].c_str(), pattern.c_str(), values))
                continue;
            // For example, "next intro" with suffix "0.txt" gives "intro0.txt", 10 characters; a
            // base name of 27 or more characters passes the limit of 31.
            const std::string name = std::string(values.words[0]) + field.suffix;
            if (name.size() > field.capacity)
                findings.add(entry.name(), int(i + 1),
                             std::string(field.what) + " '" + name + "' is longer than " +
                                 std::to_string(field.capacity) + " characters");
        }
}

const std::vector<NameField>& environmentListFields()
{
    // The same capacity appears in the world fields, since world entries name an environment too.
    static const std::vector<NameField> fields = {{"env", environmentName, "environment name"}};
    return fields;
}

const std::vector<NameField>& worldCatalogueFields()
{
    static const std::vector<NameField> fields = {
        {"world", worldName, "world name"},
        {"env", environmentName, "environment name"},
        {"scenedir", sceneDir, "scene folder"},
    };
    return fields;
}

const std::vector<NameField>& objectFileFields()
{
    static const std::vector<NameField> fields = {
        {"begin", objectName, "object name"},
        {"parent", objectName, "parent name"},
    };
    return fields;
}

const std::vector<NameField>& sceneScriptFields()
{
    static const std::vector<NameField> fields = {
        {"next", nextSceneName, "next scene name", "0.txt"},
        {"regnext", nextSceneName, "next scene name", "0.txt"},
    };
    return fields;
}
