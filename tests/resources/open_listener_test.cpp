// Every open is told to the listener with whether the entry was there.
#include "resources/resource_file.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> opened;

TEST(OpenListener, HearsEveryOpenWithItsOutcome)
{
    ScriptArchive archive;
    archive.add("here.txt", "x");
    opened.clear();
    ResourceFile::setOpenListener([](const char* name, bool found) { opened.push_back(std::string(name) + (found ? " +" : " -")); });
    ResourceFile file;
    file.open("here.txt");
    file.open("gone.txt");
    ResourceFile::setOpenListener(nullptr);
    file.open("unheard.txt");
    EXPECT_EQ(opened, (std::vector<std::string>{"here.txt +", "gone.txt -"}));
}

}  // namespace
