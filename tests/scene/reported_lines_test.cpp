// What the readers of the environment list, the world catalogue and the scene scripts report for
// the content checker: lines inside an entry, a scene's commands or a key that match nothing, and
// names that no world or dynamic object carries.
#include "core/settings.h"
#include "objects/block_reader.h"
#include "scene/environment.h"
#include "scene/scene_director.h"
#include "scene/scene_events.h"
#include "scene/scene_script.h"
#include "scene/world_catalogue.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both listeners installed in SetUp fill this list, so unmatched lines and unknown names land in
// one list, in the order they are reported.
std::vector<std::string> reported;

// An object-file reader that reads nothing, so only the script's own lines can be reported.
void readNothing(ObjectList&, const char*) {}

class ReportedLines : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        reported.clear();
        // This listener is set globally, so TearDown resets it to null before the next test.
        setUnmatchedLineListener([](const char* line) { reported.push_back(line); });
        SceneListener listener;
        listener.unknownName = [](const char* command, const char* name) {
            // Reported as the command, a space and the name, for example "world nowhere".
            reported.push_back(std::string(command) + " " + name);
        };
        setSceneListener(listener);
    }
    void TearDown() override
    {
        setUnmatchedLineListener(nullptr);
        SceneTest::TearDown();
    }
    void playScript(const std::string& text)
    {
        // Stored under the scene directory set on the next line plus the file name set after it.
        archive_.add("s\\t0.txt", text);
        director_.setSceneDir("s\\");
        director_.setNextScene("t0.txt");
        loadSceneScript(director_);
    }
    SceneDirector director_;
};

TEST_F(ReportedLines, EntriesOfTheEnvironmentAndWorldLists)
{
    // Stray lines outside the entry and the empty line inside it are not reported; only the
    // misspelled firstpas line is.
    archive_.add("env.txt", "stray before\nenv a\nfirstpass x.txt\nfirstpas y.txt\n\nend\nstray after\nENV_END\n");
    EnvironmentList environments;
    loadEnvironments(environments, "env.txt", readNothing);
    EXPECT_EQ(reported, (std::vector<std::string>{"firstpas y.txt"})) << "only lines inside an entry count";

    reported.clear();
    // Inside a world entry, both an unknown keyword and a WORLD_END before the entry's end are
    // reported. The WORLD_END after end is not.
    archive_.add("worlds.txt", "world w\nenv a\nobjcts o.txt\nscenedir w\\\nWORLD_END\nend\nWORLD_END\n");
    WorldCatalogue worlds;
    loadWorlds(worlds, environments, "worlds.txt", readNothing);
    EXPECT_EQ(reported, (std::vector<std::string>{"objcts o.txt", "WORLD_END"}));
}

TEST_F(ReportedLines, SceneCommandsAndKeyLines)
{
    addDynamic("ship");
    // Lines before the scene line, between keys and after end go unreported. Misspelled commands
    // and key fields inside the scene or a key are reported, and "fout 1 2" is not among them.
    playScript("before the scene line\nscene\nnxet s\nfout 1 2\nKEYFRAMES\nbetween keys\nkeyframe\ntime 0\npostion V(0 0 0)\n"
               "end\nENDKEYS\nset ship\nkeyframe\nquaternoin Q(0 0 0 1)\nend\nENDKEYS\n\nend\nafter the end\n");
    EXPECT_EQ(reported, (std::vector<std::string>{"nxet s", "postion V(0 0 0)", "quaternoin Q(0 0 0 1)"}));
}

TEST_F(ReportedLines, NamesNoWorldOrDynamicObjectCarries)
{
    addWorld("home", "h\\");
    addDynamic("ship");
    settings.Galaxy = true;
    playScript("scene\nworld home\nworld nowhere\nregworld elsewhere\norient ship\norient ghost\nset ghost\n"
               "keyframe\ntime 0\nend\nENDKEYS\ncrosslook ship phantom 5\nset a_name_of_fifteen\nENDKEYS\nend\n");
    // regworld is reported under the word "world". For crosslook, only the name no object carries
    // is reported.
    EXPECT_EQ(reported, (std::vector<std::string>{"world nowhere", "world elsewhere", "orient ghost", "set ghost",
                                                  "crosslook phantom", "set a_name_of_fifteen"}));
}

}  // namespace
