// vantrelle-snap run as a program on a small archive: its listing, its refusals and its pictures.
#include "support/png_reader.h"
#include "support/test_archive.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The tests run the built tool from the directory given by VANTRELLE_BINARY_DIR.
const std::string tool = std::string(VANTRELLE_BINARY_DIR) + "/vantrelle-snap";

using RunResult = ToolRun;

class SnapCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary folder holds the archive, the pictures the tool writes and the env.txt
        // that the refusal test adds.
        std::filesystem::create_directories(dir_.path());
        // A one-second flight that the show then plays again (it names itself as the next scene).
        const std::string scene = "scene\nrandom 0\nnext scene\nKEYFRAMES\n"
                                  "keyframe\ntime 0\nposition V(0 0 0)\nquaternion Q(0 0 0 1)\nend\n"
                                  "keyframe\ntime 1\nposition V(100 0 0)\nquaternion Q(0 0 0 1)\nend\n"
                                  "ENDKEYS\nend\n";
        // World home has three scene scripts and an objects file, while world empty has a scene
        // folder with no entries. white2 is the same flight with a white fade from 0 to 0.6,
        // because substr(6) drops the six-character scene line so that wout comes right after its
        // own scene line.
        TestArchive()
            .stored("env.txt", "env space\nend\nENV_END\n")
            .stored("worlds.txt", "world home\nenv space\nscenedir scenes\\home\\\nend\n"
                                  "world empty\nscenedir scenes\\empty\\\nend\nWORLD_END\n")
            .stored("dynamic.txt", "ENDWORLD\n")
            .stored("scenes\\home\\scene0.txt", scene)
            .stored("scenes\\home\\flyby1.txt", scene)
            .stored("scenes\\home\\objects.txt", "sphere\nbegin\nend\nENDWORLD\n")
            .stored("scenes\\home\\white2.txt", "scene\nwout 0 0.6\n" + scene.substr(6))
            .writeTo(dir_.path() + "/data.ssd");
    }
    void TearDown() override
    {
        std::error_code ignored;
        // Errors are ignored so that a failed cleanup cannot fail a test.
        std::filesystem::remove_all(dir_.path(), ignored);
    }

    // Runs the tool in the test's folder.
    RunResult run(const std::string& arguments) const { return runTool(tool, arguments, dir_.path()); }

    // Width and height of a whole, well-formed picture file, or (0, 0).
    std::pair<uint32_t, uint32_t> pictureSize(const std::string& name) const
    {
        const PngPicture png = readPng(dir_.path() + "/" + name);
        if (!png.ok || !png.crcsOk)
            return {0, 0};
        return {png.width, png.height};
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(dir_.path() + "/" + name); }

    TempFile dir_{"snap"};
};

TEST_F(SnapCli, ListsEachWorldWithItsSceneScripts)
{
    const RunResult r = run("--list");
    EXPECT_EQ(r.status, 0) << r.err;
    // objects.txt is a .txt file in home's folder but is not listed. Each world line carries its
    // scene folder, and its scripts follow on lines indented by two spaces.
    EXPECT_EQ(r.out, "home  scenes\\home\\\n  scene0.txt\n  flyby1.txt\n  white2.txt\nempty  scenes\\empty\\\n");
}

TEST_F(SnapCli, RefusesWhatItCannotDrawWithStatusTwo)
{
    // Every refusal must exit with status 2, put its reason on standard error and print nothing on
    // standard output.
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
    // A plain text file on disk; passing it as --archive produces the not-a-RAR refusal.
    std::ofstream(dir_.path() + "/env.txt") << "not an archive";
    for (const auto& c : cases) {
        const RunResult r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.arguments;
    }
    // No refused run may leave a picture behind.
    EXPECT_FALSE(exists("snap-1.png"));
}

TEST_F(SnapCli, WritesOnePictureForEachTimeAtTheAskedSize)
{
    RunResult r = run("--size 64x48 --out small home flyby1.txt 2.5 0");
    ASSERT_EQ(r.status, 0) << r.err;
    // The output lists 0 before 2.5 although 2.5 was given first; each name is the prefix, a dash
    // and the time as typed.
    EXPECT_EQ(r.out, "small-0.png\nsmall-2.5.png\n");
    EXPECT_EQ(pictureSize("small-0.png"), std::make_pair(64u, 48u));
    EXPECT_EQ(pictureSize("small-2.5.png"), std::make_pair(64u, 48u));

    r = run("home scene0.txt 1.5");  // past the track's end the show goes on
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    // Without --size and --out, the picture is 1280 by 720 and named snap- plus the time.
    EXPECT_EQ(pictureSize("snap-1.5.png"), std::make_pair(1280u, 720u));
    EXPECT_FALSE(exists("log.txt")) << "the run left its log behind";
}

// The saver's own frame: half way through a fade to white the scene is grey, the bars stay black.
TEST_F(SnapCli, DrawsTheFrameAsTheSaverDoes)
{
    // At 0.3 the white fade from 0 to 0.6 is half done, so the middle rows read near half of full
    // white, 128; the rows at the top and bottom edges must stay 0.
    const RunResult r = run("--size 64x48 home white2.txt 0.3");
    ASSERT_EQ(r.status, 0) << r.err;
    const PngPicture png = readPng(dir_.path() + "/snap-0.3.png");
    ASSERT_TRUE(png.ok);
    for (uint32_t y : {10u, 24u, 37u})
        EXPECT_NEAR(png.pixel(32, y)[0], 128, 6) << "row " << y;
    for (uint32_t y : {0u, 5u, 42u, 47u})
        EXPECT_EQ(png.pixel(32, y)[0], 0) << "letterbox row " << y;
}

TEST_F(SnapCli, HelpGoesToStandardOutput)
{
    const RunResult r = run("--help");
    EXPECT_EQ(r.status, 0);
    // rfind from position 0 can match only at the start, so the text must begin with the usage
    // line.
    EXPECT_EQ(r.out.rfind("Usage: vantrelle-snap", 0), 0u);
    EXPECT_TRUE(r.err.empty());
}

}  // namespace
