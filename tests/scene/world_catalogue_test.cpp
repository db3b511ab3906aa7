/*
 * Tests how the world catalogue is loaded from worlds.txt against environments that are loaded
 * first from env.txt, with both files stored in a ScriptArchive. Instead of reading object files,
 * readStandIn appends a StillObject named after each file, so the object lists show which files a
 * world or environment named. Worlds point at their environment's firstPass and postPass lists, so
 * environments_ must be loaded first and kept while a catalogue is used. The fixture loads the
 * environments once in SetUp and builds a fresh catalogue for each text.
 */
#include "scene/world_catalogue.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Has the reader shape that loadEnvironments and loadWorlds take, and records only the file name.
void readStandIn(ObjectList& list, const char* fileName)
{
    appendObject(list, keepObject(std::make_unique<StillObject>(fileName)));
}

std::vector<std::string> namesIn(const ObjectList& list)
{
    std::vector<std::string> names;
    for (const SceneObject* object : list)
        names.push_back(object->name);
    return names;
}

std::vector<std::string> worldNames(const WorldCatalogue& catalogue)
{
    std::vector<std::string> names;
    for (const auto& world : catalogue)
        names.push_back(world->name);
    return names;
}

class WorldCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Environment space has one first-pass file and one post-pass file, dust has none, and
        // ENV_END closes the file.
        archive_.add("env.txt", "env space\nfirstpass stars.txt\npostpass glow.txt\nend\nenv dust\nend\nENV_END\n");
        loadEnvironments(environments_, "env.txt", readStandIn);
    }
    WorldCatalogue load(const std::string& text)
    {
        // Stored under the same name each time; the Grammar cases rely on the newest text being
        // the one read.
        archive_.add("worlds.txt", text);
        WorldCatalogue catalogue;
        loadWorlds(catalogue, environments_, "worlds.txt", readStandIn);
        return catalogue;
    }
    ScriptArchive archive_;
    EnvironmentList environments_;
};

// A world's last scenedir wins. A WORLD_END inside a world does not end the file, while one
// between worlds does, so never is not loaded.
TEST_F(WorldCatalogueTest, WorldsAndTheirParts)
{
    const WorldCatalogue catalogue = load("world blue_galaxy\n"
                                          "  env space\n"
                                          "  objects stars1.txt\n"
                                          "  objects ships.txt\n"
                                          "  scenedir scenes\\old\\\n"
                                          "  scenedir scenes\\blue\\\n"
                                          "  WORLD_END\n"
                                          "end\n"
                                          "world red_galaxy\n"
                                          "  env space\n"
                                          "end\n"
                                          "world empty\n"
                                          "end\n"
                                          "WORLD_END\n"
                                          "world never\n"
                                          "end\n");
    ASSERT_EQ(worldNames(catalogue), (std::vector<std::string>{"blue_galaxy", "red_galaxy", "empty"}));
    const World& blue = *catalogue[0];
    EXPECT_EQ(namesIn(blue.objects), (std::vector<std::string>{"stars1.txt", "ships.txt"}));
    EXPECT_STREQ(blue.sceneDir, "scenes\\blue\\");
    ASSERT_NE(blue.firstPass, nullptr);
    EXPECT_EQ(namesIn(*blue.firstPass), (std::vector<std::string>{"stars.txt"}));
    EXPECT_EQ(namesIn(*blue.postPass), (std::vector<std::string>{"glow.txt"}));
    // A shared environment: the very same lists, not copies.
    EXPECT_EQ(catalogue[1]->firstPass, &environments_[0]->firstPass);
    EXPECT_EQ(catalogue[1]->postPass, &environments_[0]->postPass);
    // blue and red both use environment space, so they hold the same list pointers.
    EXPECT_EQ(blue.firstPass, catalogue[1]->firstPass);
    // A world without lines: no objects, no environment, no scene directory; still found.
    const World& empty = *catalogue[2];
    EXPECT_TRUE(empty.objects.empty());
    EXPECT_EQ(empty.firstPass, nullptr);
    EXPECT_EQ(empty.postPass, nullptr);
    EXPECT_STREQ(empty.sceneDir, "");
    EXPECT_EQ(findWorld(catalogue, "empty"), &empty);
}

TEST(World, NewWorldIsNamedASpace)
{
    const World world;
    // A default World's name is one space, not an empty string.
    EXPECT_STREQ(world.name, " ");
    EXPECT_STREQ(world.sceneDir, "");
    EXPECT_EQ(world.firstPass, nullptr);
}

struct GrammarCase {
    const char* label;
    std::string text;
    std::vector<std::string> worlds;
};

// Names are cut to 21 characters, so the alphabet keeps abcdefghijklmnopqrstu. A world cut off
// mid-block is still kept, a world line without a name adds nothing, and an over-long line does
// not break the reading.
const GrammarCase grammarCases[] = {
    {"lines between worlds other than world are ignored", "env space\nend\nworld a\nend\nWORLD_END\n", {"a"}},
    {"no WORLD_END: the data ends the file", "world a\nend\nworld b\nend\n", {"a", "b"}},
    {"cut inside a world: the world is kept", "world a\nscenedir s\\", {"a"}},
    {"a world line without a name is passed over", "world\nend\nWORLD_END\n", {}},
    {"a name longer than 21 characters is cut", "world abcdefghijklmnopqrstuvwxyz\nend\n", {"abcdefghijklmnopqrstu"}},
    {"a 10,000-character line", "world a\n" + std::string(10000, 'o') + "\nend\n", {"a"}},
    {"empty data", "", {}},
};

TEST_F(WorldCatalogueTest, Grammar)
{
    for (const GrammarCase& c : grammarCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(worldNames(load(c.text)), c.worlds);
    }
}

// An unknown env after a known one leaves the world with no lists at all, not with the earlier
// environment's lists.
TEST_F(WorldCatalogueTest, UnknownEnvironmentLeavesNoLists)
{
    const WorldCatalogue catalogue = load("world a\nenv space\nenv nowhere\nend\nworld b\nenv dust\nend\n");
    EXPECT_EQ(catalogue[0]->firstPass, nullptr);
    EXPECT_EQ(catalogue[0]->postPass, nullptr);
    EXPECT_EQ(catalogue[1]->firstPass, &environments_[1]->firstPass);
}

TEST_F(WorldCatalogueTest, LongSceneDirectoryIsCut)
{
    const std::string longDir(80, 'd');
    const WorldCatalogue catalogue = load("world a\nscenedir " + longDir + "\nend\n");
    // The scene directory keeps only its first 49 characters.
    EXPECT_EQ(std::string(catalogue[0]->sceneDir), longDir.substr(0, 49));
}

// Lookup is case-sensitive and returns the first of two worlds with the same name; an empty
// catalogue gives nullptr.
TEST_F(WorldCatalogueTest, FindTakesTheFirstExactMatch)
{
    const WorldCatalogue catalogue = load("world a\nscenedir first\\\nend\nworld a\nscenedir second\\\nend\n");
    ASSERT_NE(findWorld(catalogue, "a"), nullptr);
    EXPECT_STREQ(findWorld(catalogue, "a")->sceneDir, "first\\");
    EXPECT_EQ(findWorld(catalogue, "A"), nullptr);
    EXPECT_EQ(findWorld(catalogue, "b"), nullptr);
    EXPECT_EQ(findWorld(WorldCatalogue{}, "a"), nullptr);
}

}  // namespace
