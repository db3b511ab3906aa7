/*
 * Checks loadEnvironments, which reads an environment script from the archive into a list of named
 * entries, each with a first-pass and a post-pass object list, and findEnvironment, which looks an
 * entry up by name. The fixture's load stores the text as env.txt, clears the record of files
 * read, and passes readStandIn as the object-file reader. Each firstpass or postpass line
 * therefore shows up twice: as an object named after its file, and as a name in filesRead. Grammar
 * runs a table of texts through the same path and compares entry names and files read, in order.
 */
#include "scene/environment.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by readStandIn and the fixture. load clears it before each parse, so it holds only the
// files that one load asked for.
std::vector<std::string> filesRead;

// Stands in for the object-file reader: one object named after the file.
void readStandIn(ObjectList& list, const char* fileName)
{
    filesRead.push_back(fileName);
    // Each call adds exactly one object, named after the file, so a list's names show which files
    // went into it and in what order.
    appendObject(list, keepObject(std::make_unique<StillObject>(fileName)));
}

// Keeps list order, so the comparisons also check the order of the objects.
std::vector<std::string> namesIn(const ObjectList& list)
{
    std::vector<std::string> names;
    for (const SceneObject* object : list)
        names.push_back(object->name);
    return names;
}

// Keeps list order, and a duplicate entry name appears twice.
std::vector<std::string> entryNames(const EnvironmentList& list)
{
    std::vector<std::string> names;
    for (const auto& entry : list)
        names.push_back(entry->name);
    return names;
}

class EnvironmentTest : public ::testing::Test {
protected:
    EnvironmentList load(const std::string& text)
    {
        filesRead.clear();
        // Grammar calls load several times on one fixture, so each call's text must be what
        // env.txt reads back.
        archive_.add("env.txt", text);
        EnvironmentList list;
        loadEnvironments(list, "env.txt", readStandIn);
        return list;
    }
    ScriptArchive archive_;
};

TEST_F(EnvironmentTest, EntriesAndTheirLists)
{
    // ENV_END inside an entry does not stop the reading. The ENV_END after bare does, so "env
    // never" is never read.
    const EnvironmentList list = load("# environments\n"
                                      "env space\n"
                                      "  firstpass stars.txt\n"
                                      "  firstpass nebula.txt\n"
                                      "  postpass glow.txt\n"
                                      "  ENV_END\n"
                                      "end\n"
                                      "environment bare\n"
                                      "end\n"
                                      "ENV_END\n"
                                      "env never\n"
                                      "end\n");
    // "environment bare" begins with "env": an entry, named as the pattern reads the line.
    ASSERT_EQ(entryNames(list), (std::vector<std::string>{"space", "ironment"}));
    // Within a pass, files keep the order of their lines.
    EXPECT_EQ(namesIn(list[0]->firstPass), (std::vector<std::string>{"stars.txt", "nebula.txt"}));
    EXPECT_EQ(namesIn(list[0]->postPass), (std::vector<std::string>{"glow.txt"}));
    // An entry with no pass lines has both lists empty.
    EXPECT_TRUE(list[1]->firstPass.empty());
    EXPECT_TRUE(list[1]->postPass.empty());
}

struct GrammarCase {
    const char* label;
    std::string text;
    // Expected entry names, in list order.
    std::vector<std::string> entries;
    std::vector<std::string> files;  // object files read, in order
};

// In the truncation case only the first 19 characters survive. In the last case the long line
// inside entry a is read past: it adds no file and does not end the entry. The nameless env line's
// firstpass is not read either.
const GrammarCase grammarCases[] = {
    {"lines between entries other than env are ignored", "firstpass a.txt\nend\nenv e\nend\nENV_END\n", {"e"}, {}},
    {"a tab hides the keyword, spaces do not", "\tenv x\n   env y\nend\nENV_END\n", {"y"}, {}},
    {"no ENV_END: the data ends the file", "env a\nend\nenv b\nfirstpass b.txt\nend\n", {"a", "b"}, {"b.txt"}},
    {"cut inside an entry: the entry is kept", "env a\nfirstpass a.txt", {"a"}, {"a.txt"}},
    {"a missing file gives no entries", "", {}, {}},
    {"an env line without a name is passed over", "env\nfirstpass x.txt\nend\nENV_END\n", {}, {}},
    {"a name longer than 19 characters is cut", "env abcdefghijklmnopqrstuvwxyz\nend\n", {"abcdefghijklmnopqrs"}, {}},
    {"a 10,000-character line", "env a\n" + std::string(10000, 'f') + "\nend\nENV_END\n", {"a"}, {}},
};

TEST_F(EnvironmentTest, Grammar)
{
    for (const GrammarCase& c : grammarCases) {
        SCOPED_TRACE(c.label);
        // load runs first, so the filesRead checked on the next line belongs to this case alone.
        EXPECT_EQ(entryNames(load(c.text)), c.entries);
        EXPECT_EQ(filesRead, c.files);
    }
}

TEST_F(EnvironmentTest, MissingScriptGivesNoEntries)
{
    EnvironmentList list;
    // Nothing named absent.txt is ever added to the archive.
    loadEnvironments(list, "absent.txt", readStandIn);
    EXPECT_TRUE(list.empty());
}

TEST_F(EnvironmentTest, FindTakesTheFirstExactMatch)
{
    // Two entries are named a, so the lookup must return the first one, whose only file is
    // one.txt.
    const EnvironmentList list = load("env a\nfirstpass one.txt\nend\nenv a\nfirstpass two.txt\nend\nenv b\nend\n");
    ASSERT_NE(findEnvironment(list, "a"), nullptr);
    EXPECT_EQ(namesIn(findEnvironment(list, "a")->firstPass), (std::vector<std::string>{"one.txt"}));
    EXPECT_EQ(findEnvironment(list, "b"), list[2].get());
    // Matching is case-sensitive: A does not find a.
    EXPECT_EQ(findEnvironment(list, "A"), nullptr);
    EXPECT_EQ(findEnvironment(list, "c"), nullptr);
    EXPECT_EQ(findEnvironment(list, ""), nullptr);
    // An empty list gives null.
    EXPECT_EQ(findEnvironment(EnvironmentList{}, "a"), nullptr);
}

}  // namespace
