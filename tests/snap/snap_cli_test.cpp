// vantrelle-snap run as a program on a small archive: its listing, its refusals and its pictures.
#include "support/test_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::string tool = std::string(VANTRELLE_BINARY_DIR) + "/vantrelle-snap";

struct RunResult {
    int status = -1;
    std::string out, err;
};

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t bigEndian(const std::string& b, size_t at)
{
    auto byte = [&](size_t i) { return uint32_t(uint8_t(b[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

class SnapCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir_.path());
        // A one-second flight that the show then plays again (it names itself as the next scene).
        const std::string scene = "scene\nrandom 0\nnext scene\nKEYFRAMES\n"
                                  "keyframe\ntime 0\nposition V(0 0 0)\nquaternion Q(0 0 0 1)\nend\n"
                                  "keyframe\ntime 1\nposition V(100 0 0)\nquaternion Q(0 0 0 1)\nend\n"
                                  "ENDKEYS\nend\n";
        TestArchive()
            .stored("env.txt", "env space\nend\nENV_END\n")
            .stored("worlds.txt", "world home\nenv space\nscenedir scenes\\home\\\nend\n"
                                  "world empty\nscenedir scenes\\empty\\\nend\nWORLD_END\n")
            .stored("dynamic.txt", "ENDWORLD\n")
            .stored("scenes\\home\\scene0.txt", scene)
            .stored("scenes\\home\\flyby1.txt", scene)
            .stored("scenes\\home\\objects.txt", "sphere\nbegin\nend\nENDWORLD\n")
            .writeTo(dir_.path() + "/data.ssd");
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_.path(), ignored);
    }

    // Runs the tool in the test's folder.
    RunResult run(const std::string& arguments) const
    {
        const std::string out = dir_.path() + "/stdout", err = dir_.path() + "/stderr";
        const std::string command =
            "cd '" + dir_.path() + "' && " + tool + " " + arguments + " >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        return RunResult{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readText(out), readText(err)};
    }

    // Width and height from the file's header, or (0, 0) when it is not a PNG file.
    std::pair<uint32_t, uint32_t> pictureSize(const std::string& name) const
    {
        const std::string png = readText(dir_.path() + "/" + name);
        if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0)
            return {0, 0};
        return {bigEndian(png, 16), bigEndian(png, 20)};
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(dir_.path() + "/" + name); }

    TempFile dir_{"snap"};
};

TEST_F(SnapCli, ListsEachWorldWithItsSceneScripts)
{
    const RunResult r = run("--list");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "home  scenes\\home\\\n  scene0.txt\n  flyby1.txt\nempty  scenes\\empty\\\n");
}

TEST_F(SnapCli, RefusesWhatItCannotDrawWithStatusTwo)
{
    const struct {
        const char* arguments;
        const char* reason;
    } cases[] = {
        {"nowhere scene0.txt 1", "no world 'nowhere'"},
        {"home scene7.txt 1", "no scene script 'scenes\\home\\scene7.txt'"},
        {"empty scene0.txt 1", "no scene script"},
        {"home scene0.txt soon", "bad time 'soon'"},
        {"home scene0.txt -- -1", "unknown option --"},
        {"--size 640 home scene0.txt 1", "bad size '640'"},
        {"--size 0x480 home scene0.txt 1", "bad size"},
        {"home scene0.txt", "need a world, a scene script and at least one time"},
        {"--archive missing.ssd home scene0.txt 1", "missing.ssd"},
        {"--archive env.txt --list", "not a RAR archive"},
    };
    std::ofstream(dir_.path() + "/env.txt") << "not an archive";
    for (const auto& c : cases) {
        const RunResult r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.arguments;
    }
    EXPECT_FALSE(exists("snap-1.png"));
}

TEST_F(SnapCli, WritesOnePictureForEachTimeAtTheAskedSize)
{
    RunResult r = run("--size 64x48 --out small home flyby1.txt 2.5 0");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "small-0.png\nsmall-2.5.png\n");
    EXPECT_EQ(pictureSize("small-0.png"), std::make_pair(64u, 48u));
    EXPECT_EQ(pictureSize("small-2.5.png"), std::make_pair(64u, 48u));

    r = run("home scene0.txt 1.5");  // past the track's end the show goes on
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_EQ(pictureSize("snap-1.5.png"), std::make_pair(1280u, 720u));
    EXPECT_FALSE(exists("log.txt")) << "the run left its log behind";
}

TEST_F(SnapCli, HelpGoesToStandardOutput)
{
    const RunResult r = run("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Usage: vantrelle-snap", 0), 0u);
    EXPECT_TRUE(r.err.empty());
}

}  // namespace
