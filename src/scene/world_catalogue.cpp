#include "scene/world_catalogue.h"

#include "core/keyword_table.h"
#include "core/text_field.h"
#include "objects/block_reader.h"
#include "resources/script_lines.h"

#include <cstring>

WorldCatalogue worldCatalogue;
World* currentWorld = nullptr;

namespace {

struct WorldReading {
    WorldCatalogue& catalogue;
    const EnvironmentList& environments;
    ObjectFileReader readObjects;
    std::unique_ptr<World> world{};// the world being read, until its "end"
    bool finished = false;         // "WORLD_END" seen
};

void startWorld(WorldReading& reading, const PatternValues& values)
{
    reading.world = std::make_unique<World>();
    reading.world->setName(values.words[0]);
}

void finishFile(WorldReading& reading, const PatternValues&) { reading.finished = true; }

void useEnvironment(WorldReading& reading, const PatternValues& values)
{
    // Environment names hold 19 characters: a longer one names the entry its first 19 name.
    char name[Environment::nameCapacity];
    copyCut(name, values.words[0]);
    Environment* environment = findEnvironment(reading.environments, name);
    reading.world->firstPass = environment ? &environment->firstPass : nullptr;
    reading.world->postPass = environment ? &environment->postPass : nullptr;
}

void readWorldObjects(WorldReading& reading, const PatternValues& values)
{
    reading.readObjects(reading.world->objects, values.words[0]);
}

void setSceneDir(WorldReading& reading, const PatternValues& values) { reading.world->setSceneDir(values.words[0]); }

void closeWorld(WorldReading& reading, const PatternValues&) { reading.catalogue.push_back(std::move(reading.world)); }

// Between entries; every other line is ignored.
constexpr KeywordRow<WorldReading> betweenWorlds[] = {
    {"world", "world %s", startWorld},
    {"WORLD_END", nullptr, finishFile},
};

// Inside an entry, up to its "end"; "WORLD_END" here is an ignored line.
constexpr KeywordRow<WorldReading> insideWorld[] = {
    {"env", "env %s", useEnvironment},
    {"objects", "objects %s", readWorldObjects},
    {"scenedir", "scenedir %s", setSceneDir},
    {"end", nullptr, closeWorld},
};

}  // namespace

void World::setName(const char* text)
{
    copyCut(name, text);
}

void World::setSceneDir(const char* text)
{
    copyCut(sceneDir, text);
}

void loadWorlds(WorldCatalogue& catalogue, const EnvironmentList& environments, const char* fileName,
                ObjectFileReader readObjects)
{
    ResourceFile file;
    file.open(fileName);
    ScriptLines lines(file);
    WorldReading reading{catalogue, environments, readObjects};
    while (!reading.finished && lines.next()) {
        if (!reading.world)
            applyFirstKeyword<WorldReading>(betweenWorlds, lines.line(), reading);
        else if (!applyFirstKeyword<WorldReading>(insideWorld, lines.line(), reading))
            reportUnmatchedLine(lines.line());
    }
    // The end of the data closes a world it cuts short, as it closes an object block.
    if (reading.world)
        catalogue.push_back(std::move(reading.world));
    file.close();
}

World* findWorld(const WorldCatalogue& catalogue, const char* name)
{
    if (!name)
        return nullptr;
    for (const std::unique_ptr<World>& world : catalogue)
        if (std::strcmp(world->name, name) == 0)
            return world.get();
    return nullptr;
}
