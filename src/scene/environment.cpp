#include "scene/environment.h"

#include "core/keyword_table.h"
#include "core/text_field.h"
#include "objects/block_reader.h"
#include "resources/script_lines.h"

#include <cstring>

EnvironmentList environmentList;

namespace {

struct EnvReading {
    EnvironmentList& list;
    ObjectFileReader readObjects;
    std::unique_ptr<Environment> entry{};// the entry being read, until its "end"
    bool finished = false;               // "ENV_END" seen
};

void startEntry(EnvReading& reading, const PatternValues& values)
{
    reading.entry = std::make_unique<Environment>();
    reading.entry->setName(values.words[0]);
}

void finishFile(EnvReading& reading, const PatternValues&) { reading.finished = true; }

void readFirstPass(EnvReading& reading, const PatternValues& values)
{
    reading.readObjects(reading.entry->firstPass, values.words[0]);
}

void readPostPass(EnvReading& reading, const PatternValues& values)
{
    reading.readObjects(reading.entry->postPass, values.words[0]);
}

void closeEntry(EnvReading& reading, const PatternValues&) { reading.list.push_back(std::move(reading.entry)); }

// Between entries; every other line is ignored.
constexpr KeywordRow<EnvReading> betweenEntries[] = {
    {"env", "env %s", startEntry},
    {"ENV_END", nullptr, finishFile},
};

// Inside an entry, up to its "end"; "ENV_END" here is an ignored line.
constexpr KeywordRow<EnvReading> insideEntry[] = {
    {"firstpass", "firstpass %s", readFirstPass},
    {"postpass", "postpass %s", readPostPass},
    {"end", nullptr, closeEntry},
};

}  // namespace

void Environment::setName(const char* text)
{
    copyCut(name, text);
}

void loadEnvironments(EnvironmentList& list, const char* fileName, ObjectFileReader readObjects)
{
    ResourceFile file;
    file.open(fileName);
    ScriptLines lines(file);
    EnvReading reading{list, readObjects};
    while (!reading.finished && lines.next()) {
        if (!reading.entry)
            applyFirstKeyword<EnvReading>(betweenEntries, lines.line(), reading);
        else if (!applyFirstKeyword<EnvReading>(insideEntry, lines.line(), reading))
            reportUnmatchedLine(lines.line());
    }
    // The end of the data closes an entry it cuts short, as it closes an object block.
    if (reading.entry)
        list.push_back(std::move(reading.entry));
    file.close();
}

Environment* findEnvironment(const EnvironmentList& list, const char* name)
{
    if (!name)
        return nullptr;
    for (const std::unique_ptr<Environment>& entry : list)
        if (std::strcmp(entry->name, name) == 0)
            return entry.get();
    return nullptr;
}
