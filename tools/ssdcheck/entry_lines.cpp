/*
 * Reads an entry's lines once through the program's ScriptLines reader and caches them by name for
 * the whole process, so every EntryLines of an entry shares one vector. Each EntryLines keeps its
 * own cursor for its find calls.
 */
#include "entry_lines.h"

#include "resources/resource_file.h"
#include "resources/script_lines.h"

#include <map>

namespace {

std::shared_ptr<const std::vector<std::string>> cachedLines(const std::string& entryName)
{
    // Never evicted; a missing entry caches an empty vector for the rest of the run.
    static std::map<std::string, std::shared_ptr<const std::vector<std::string>>> cache;
    auto& slot = cache[entryName];
    if (!slot)
        slot = std::make_shared<const std::vector<std::string>>(readEntryLines(entryName));
    return slot;
}

}  // namespace

std::vector<std::string> readEntryLines(const std::string& entryName)
{
    std::vector<std::string> result;
    ResourceFile file;
    if (file.open(entryName.c_str()) != 1)
        return result;
    ScriptLines lines(file);
    while (lines.next())
        result.emplace_back(lines.line());
    return result;
}

EntryLines::EntryLines(const std::string& entryName) : name_(entryName), lines_(cachedLines(entryName)) {}

int EntryLines::find(const std::function<bool(const std::string&)>& matches)
{
    const std::vector<std::string>& all = *lines_;
    // The search resumes after the last hit; if nothing later matches, the last hit is retried.
    // With lines "a", "b", "a", findExact("a") gives 1, then 3, then 3 again.
    const size_t from = foundAny_ ? last_ + 1 : 0;
    for (size_t i = from; i < all.size(); ++i)
        if (matches(all[i])) {
            last_ = i;
            foundAny_ = true;
            return int(i + 1);
        }
    if (foundAny_ && matches(all[last_]))
        return int(last_ + 1);
    return 0;
}

int EntryLines::findExact(const std::string& text)
{
    return find([&](const std::string& line) { return line == text; });
}

int EntryLines::findContaining(const std::string& text)
{
    return find([&](const std::string& line) { return line.find(text) != std::string::npos; });
}
