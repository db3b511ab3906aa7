// The demo's generated scene chain, read with the program's own scene loader: from every galaxy
// scene, with every cycleCounter value and the Galaxy setting on and off, the chain reaches every
// planet world, never traps the show in one world, and runs ten minutes before it repeats.
#include "scene/scene_director.h"
#include "scene/scene_script.h"
#include "scene/world_catalogue.h"
#include "core/settings.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path contentDir = fs::path(VANTRELLE_BINARY_DIR) / "content";
const char* const galaxies[] = {"blue_galaxy", "green_galaxy", "red_galaxy"};
const char* const planets[] = {"ocean", "giant", "lava", "frost", "twins"};

struct Place {
    std::string dir, scene;
    bool operator<(const Place& o) const { return std::tie(dir, scene) < std::tie(o.dir, o.scene); }
};

class SceneChainTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        if (!fs::exists(contentDir / "ocean" / "scene0.txt"))
            GTEST_SKIP() << "no generated scripts in " << contentDir;
        for (const char* name : galaxies)
            addWorldOf(name, std::string(name).substr(0, std::string(name).find('_')));
        for (const char* name : planets)
            addWorldOf(name, name);
    }

    void addWorldOf(const std::string& name, const std::string& folder)
    {
        addWorld(name.c_str(), (folder + "\\").c_str());
        worldOfDir_[folder + "\\"] = name;
        for (const auto& file : fs::directory_iterator(contentDir / folder)) {
            std::ifstream in(file.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            archive_.add(folder + "\\" + file.path().filename().string(), text.str());
        }
    }

    // Plays the script at `at` with the counter and the setting given; returns where it leads and
    // how long it lasts (0 when it would not load).
    double play(const Place& at, int32_t counter, bool galaxy, Place& next, int32_t& counterAfter)
    {
        settings.Galaxy = galaxy;
        cycleCounter = counter;
        errorBoxes.clear();
        director_.worldPending = false;
        director_.setSceneDir(at.dir.c_str());
        director_.setNextScene(at.scene.c_str());
        loadSceneScript(director_);
        next = {director_.sceneDir, director_.nextScene};
        counterAfter = cycleCounter;
        if (!errorBoxes.empty() || director_.cameraTrack.size() < 2)
            return 0;
        return director_.cameraTrack.back()->time;
    }

    static std::vector<Place> galaxyScenes()
    {
        std::vector<Place> out;
        for (const char* dir : {"blue\\", "green\\", "red\\"})
            for (int k = 0; k < 4; ++k)
                out.push_back({dir, "scene" + std::to_string(k) + ".txt"});
        return out;
    }

    // Every place the chain can go to from `from`, over every counter value.
    std::set<Place> successors(const Place& from, bool galaxy)
    {
        std::set<Place> out;
        for (int32_t c = 0; c <= 10; ++c) {
            Place next;
            int32_t after = 0;
            EXPECT_GT(play(from, c, galaxy, next, after), 0.0) << from.dir << from.scene << " does not load";
            out.insert(next);
        }
        return out;
    }

    std::map<std::string, std::string> worldOfDir_;
    SceneDirector director_;
};

TEST_F(SceneChainTest, EveryPlanetIsReachedAndNoWorldTrapsTheShow)
{
    for (bool galaxy : {false, true}) {
        SCOPED_TRACE(galaxy ? "Galaxy on" : "Galaxy off");
        // The show starts in a galaxy scene; with Galaxy off it goes straight on to its successor.
        std::set<Place> starts;
        for (const Place& p : galaxyScenes()) {
            if (galaxy)
                starts.insert(p);
            else
                for (const Place& next : successors(p, galaxy))
                    starts.insert(next);
        }
        std::map<Place, std::set<Place>> graph;
        std::vector<Place> todo(starts.begin(), starts.end());
        while (!todo.empty()) {
            const Place p = todo.back();
            todo.pop_back();
            if (graph.count(p))
                continue;
            graph[p] = successors(p, galaxy);
            for (const Place& next : graph[p])
                todo.push_back(next);
        }
        // From every place the chain reaches, every planet world (and with Galaxy on every galaxy)
        // lies ahead: nothing sticks in one world or a part of the show.
        std::set<std::string> wanted(std::begin(planets), std::end(planets));
        if (galaxy)
            wanted.insert(std::begin(galaxies), std::end(galaxies));
        for (const auto& [from, unused] : graph) {
            std::set<std::string> ahead;
            std::set<Place> seen;
            std::vector<Place> walk = {from};
            while (!walk.empty()) {
                const Place p = walk.back();
                walk.pop_back();
                if (!seen.insert(p).second)
                    continue;
                ahead.insert(worldOfDir_[p.dir]);
                for (const Place& next : graph[p])
                    walk.push_back(next);
            }
            for (const std::string& world : wanted)
                EXPECT_TRUE(ahead.count(world)) << world << " is not reached from " << from.dir << from.scene;
        }
    }
}

// A viewer sees a third world within two minutes of scene time from every start, with room to
// spare for loading: that is two minutes of watching at Normal speed, one at Fastest.
TEST_F(SceneChainTest, AThirdWorldComesWithinTwoMinutes)
{
    const double limit[2] = {110.0, 100.0};  // Galaxy off, on
    for (bool galaxy : {false, true}) {
        double latest = 0;
        for (const Place& start : galaxyScenes())
            for (int32_t counter = 0; counter <= 3; ++counter) {
                std::set<std::string> worlds;
                Place at = start;
                int32_t c = counter;
                double clock = 0;
                for (bool first = true; worlds.size() < 3; first = false) {
                    ASSERT_LT(clock, 3600.0) << "no third world from " << start.dir << start.scene;
                    const bool shown = galaxy || !first;  // with Galaxy off the first galaxy scene is skipped
                    if (shown)
                        worlds.insert(worldOfDir_[at.dir]);
                    if (worlds.size() == 3)
                        break;
                    Place next;
                    int32_t after = 0;
                    const double seconds = play(at, c, galaxy, next, after);
                    ASSERT_GT(seconds, 0.0) << at.dir << at.scene;
                    if (shown)
                        clock += seconds;
                    at = next;
                    c = after;
                }
                EXPECT_LE(clock, limit[galaxy])
                    << (galaxy ? "on " : "off ") << start.dir << start.scene << " counter " << counter;
                latest = std::max(latest, clock);
            }
        std::printf("Galaxy %s: a third world at the latest after %.0f s\n", galaxy ? "on" : "off", latest);
    }
}

TEST_F(SceneChainTest, TheShowRunsTenMinutesBeforeItRepeats)
{
    for (bool galaxy : {false, true}) {
        double shortest = 1e9;
        for (const Place& start : galaxyScenes())
            for (int32_t counter = 0; counter <= 3; ++counter) {
                // The state that decides everything after it: the script and the counter.
                std::map<std::pair<Place, int32_t>, double> seenAt;
                Place at = start;
                int32_t c = counter;
                double clock = 0;
                bool first = true;
                while (!seenAt.count({at, c})) {
                    seenAt[{at, c}] = clock;
                    Place next;
                    int32_t after = 0;
                    const double seconds = play(at, c, galaxy, next, after);
                    ASSERT_GT(seconds, 0.0) << at.dir << at.scene;
                    if (!(first && !galaxy))  // with Galaxy off the first galaxy scene is never shown
                        clock += seconds;
                    first = false;
                    at = next;
                    c = after;
                }
                const double period = clock - seenAt[{at, c}];
                EXPECT_GE(period, 600.0) << (galaxy ? "on " : "off ") << start.dir << start.scene << " counter " << counter;
                shortest = std::min(shortest, period);
            }
        std::printf("Galaxy %s: the show repeats after %.0f s at the soonest\n", galaxy ? "on" : "off", shortest);
    }
}

}  // namespace
