// The scene chains, followed by the program's own script reader: a state is what the next script
// load depends on (the world that will be current, the scene folder, the next scene's name and the
// cycle counter); each state is loaded once, breadth first, with the Galaxy setting on and off.
#include "content_check.h"

#include "core/line_pattern.h"
#include "core/settings.h"
#include "scene/scene_director.h"
#include "scene/scene_script.h"
#include "scene/world_catalogue.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

const char* const galaxyWorlds[] = {"blue_galaxy", "green_galaxy", "red_galaxy"};
constexpr int firstScenes = 4;      // the show starts with scene0.txt .. scene3.txt
constexpr int32_t cycleValues = 11;  // cycleCounter runs 0..10

struct SceneState {
    World* world;
    std::string sceneDir;
    std::string nextScene;
    int32_t counter;

    auto key() const { return std::tie(world, sceneDir, nextScene, counter); }
    bool operator<(const SceneState& other) const { return key() < other.key(); }
};

struct Step {
    SceneState state;
    std::string namedBy;  // the script that led here; empty at the show's start
};

// Where the show may begin: the galaxy worlds, or the catalogue's first world when there is none.
std::vector<World*> startingWorlds()
{
    std::vector<World*> worlds;
    for (const char* name : galaxyWorlds)
        if (World* world = findWorld(worldCatalogue, name))
            worlds.push_back(world);
    if (worlds.empty() && !worldCatalogue.empty())
        worlds.push_back(worldCatalogue.front().get());
    return worlds;
}

std::deque<Step> startingSteps()
{
    std::deque<Step> steps;
    for (World* world : startingWorlds())
        for (int scene = 0; scene < firstScenes; ++scene)
            for (int32_t counter = 0; counter < cycleValues; ++counter)
                steps.push_back({{world, world->sceneDir, "scene" + std::to_string(scene) + ".txt", counter}, {}});
    return steps;
}

// The director as it stands before the state's script is read.
void applyState(const SceneState& state)
{
    currentWorld = state.world;
    pendingWorld = nullptr;
    director.worldPending = false;
    director.setSceneDir(state.sceneDir.c_str());
    director.setNextScene(state.nextScene.c_str());
    cycleCounter = state.counter;
}

SceneState stateAfterScript()
{
    World* next = director.worldPending ? pendingWorld : currentWorld;
    return {next, director.sceneDir, director.nextScene, cycleCounter};
}

int lineOfWorld(const std::string& name)
{
    EntryLines worlds("worlds.txt");
    for (size_t i = 0; i < worlds.lines().size(); ++i) {
        PatternValues values;
        if (startsWith(worlds.lines()[i].c_str(), "world") && scanPattern(worlds.lines()[i].c_str(), "world %s", values) &&
            name == values.words[0])
            return int(i + 1);
    }
    return 0;
}

}  // namespace

void ContentCheck::walkChains()
{
    const bool galaxySetting = settings.Galaxy;
    std::map<World*, std::set<bool>> reachedWith;  // the Galaxy settings under which a world is current
    std::map<std::string, std::string> missingScripts;  // name, and the script that named it first
    for (bool galaxy : {true, false}) {
        settings.Galaxy = galaxy;
        std::set<SceneState> seen;
        std::deque<Step> steps = startingSteps();
        while (!steps.empty()) {
            const Step step = steps.front();
            steps.pop_front();
            if (!seen.insert(step.state).second)
                continue;
            const std::string script = step.state.sceneDir + step.state.nextScene;
            if (!hasEntry(script)) {
                missingScripts.emplace(script, step.namedBy);
                continue;
            }
            applyState(step.state);
            enter(script, FileKind::Script);
            loadSceneScript(director);
            leave();
            reachedWith[step.state.world].insert(galaxy);
            // A camera track that never ends holds the show in this scene for good. With the Galaxy
            // setting off the show's first scene is never played: it only names its successor.
            const bool played = galaxy || !step.namedBy.empty();
            if (played && director.cameraTrack.size() < 2) {
                findings_.add(script, 0, "the camera track has fewer than two keys: the scene never ends");
                continue;
            }
            steps.push_back({stateAfterScript(), script});
        }
    }
    settings.Galaxy = galaxySetting;

    for (const auto& [script, namedBy] : missingScripts)
        findings_.add(script, 0,
                      "scene script not in the archive: " +
                          (namedBy.empty() ? std::string("the show may start with it") : "the chain from " + namedBy + " ends here"));
    for (const auto& world : worldCatalogue) {
        const std::set<bool>& with = reachedWith[world.get()];
        if (with.size() == 2)
            continue;
        std::string message = "no scene chain reaches world '" + std::string(world->name) + "'";
        if (with.size() == 1)
            message += with.count(true) ? " with the Galaxy setting off" : " with the Galaxy setting on";
        findings_.add("worlds.txt", lineOfWorld(world->name), message);
    }
}
