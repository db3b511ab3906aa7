// Which entries count as a world's scene scripts.
#include "scene_listing.h"

#include <gtest/gtest.h>

namespace {

// An entry counts only if it sits directly in the folder and ends in .txt, with case and slash
// direction disregarded: orbit1.TXT and SCENES/Blue/scene2.txt pass, but old\scene0.txt, bluer\,
// notes.md and the folder entry itself do not. An empty folder stands for the top level.
TEST(SceneListing, ScriptsAreTheTextEntriesRightInsideTheFolder)
{
    const std::vector<std::string> entries = {
        "env.txt",          "scenes\\blue\\scene0.txt", "scenes\\blue\\orbit1.TXT", "scenes\\blue\\notes.md",
        "scenes\\blue\\old\\scene0.txt", "SCENES/Blue/scene2.txt", "scenes\\bluer\\scene0.txt", "scenes\\blue\\",
    };
    EXPECT_EQ(sceneScriptsIn(entries, "scenes\\blue\\"),
              (std::vector<std::string>{"scene0.txt", "orbit1.TXT", "scene2.txt"}));
    EXPECT_EQ(sceneScriptsIn(entries, ""), (std::vector<std::string>{"env.txt"}));
    EXPECT_TRUE(sceneScriptsIn(entries, "scenes\\red\\").empty());
}

}  // namespace
