// The snapshot tool's command line: sizes, times and the forms it accepts.
#include "snap_options.h"

#include <gtest/gtest.h>

namespace {

// A size is two decimal numbers joined by one x, each from 1 to 8192. Signs, letters, a third part
// and a missing side are refused, and the width and height are checked only when parsing succeeds.
TEST(SnapOptions, SizesAreWidthByHeightWithinBounds)
{
    struct Case {
        const char* text;
        bool ok;
        int width, height;
    };
    const Case cases[] = {
        {"1280x720", true, 1280, 720}, {"1x1", true, 1, 1},       {"8192x8192", true, 8192, 8192},
        {"0x720", false, 0, 0},        {"8193x10", false, 0, 0},  {"1280", false, 0, 0},
        {"1280x", false, 0, 0},        {"x720", false, 0, 0},     {"-5x10", false, 0, 0},
        {"12a0x720", false, 0, 0},     {"1280x720x3", false, 0, 0}, {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        int width = 0, height = 0;
        EXPECT_EQ(parsePictureSize(c.text, width, height), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(width, c.width) << c.text;
            EXPECT_EQ(height, c.height) << c.text;
        }
    }
}

// Times are plain decimals from 0 to 3600 seconds, and a leading point is allowed. Negative
// values, exponents, nan, inf, units and a second point are refused.
TEST(SnapOptions, TimesArePlainSecondsUpToAnHour)
{
    struct Case {
        const char* text;
        bool ok;
        double seconds;
    };
    const Case cases[] = {
        {"0", true, 0.0},   {"2.5", true, 2.5},   {"3600", true, 3600.0}, {".25", true, 0.25},
        {"3600.5", false, 0}, {"-1", false, 0},   {"1e3", false, 0},      {"nan", false, 0},
        {"inf", false, 0},  {"1.2.3", false, 0},  {"", false, 0},         {"2s", false, 0},
    };
    for (const Case& c : cases) {
        double seconds = -1;
        EXPECT_EQ(parseSnapTime(c.text, seconds), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.text;
        }
    }
}

SnapCommand parse(std::vector<const char*> words, SnapOptions& options, std::string& error)
{
    // Puts the program name in front as argv[0], mirroring the argument vector that main receives.
    words.insert(words.begin(), "vantrelle-snap");
    return parseSnapOptions(int(words.size()), words.data(), options, error);
}

// Options may stand before, between or after the positional words. The times keep their given
// order and their text as typed, 2.50 beside the value 2.5, and --archive and --out fill archive
// and outPrefix.
TEST(SnapOptions, ASnapNeedsWorldSceneAndTimesAndKeepsTheirText)
{
    SnapOptions options;
    std::string error;
    ASSERT_EQ(parse({"--size", "64x48", "w", "scene0.txt", "2.50", "--out", "pic", "1", "--archive", "a.ssd"},
                    options, error),
              SnapCommand::Snap)
        << error;
    EXPECT_EQ(options.archive, "a.ssd");
    EXPECT_EQ(options.outPrefix, "pic");
    EXPECT_EQ(options.width, 64);
    EXPECT_EQ(options.height, 48);
    EXPECT_EQ(options.world, "w");
    EXPECT_EQ(options.scene, "scene0.txt");
    EXPECT_EQ(options.times, (std::vector<double>{2.5, 1.0}));
    EXPECT_EQ(options.timeTexts, (std::vector<std::string>{"2.50", "1"}));
}

// --help wins wherever it stands, and --list takes no positional words. A missing option value, an
// unknown option, a bad size or any bad time gives Bad, and the error text is set exactly when the
// command is Bad.
TEST(SnapOptions, OtherFormsAndMistakes)
{
    struct Case {
        std::vector<const char*> words;
        SnapCommand command;
    };
    const Case cases[] = {
        {{"--list"}, SnapCommand::List},
        {{"--archive", "x.ssd", "--list"}, SnapCommand::List},
        {{"--help"}, SnapCommand::Help},
        {{"w", "s", "1", "--help"}, SnapCommand::Help},
        {{}, SnapCommand::Bad},
        {{"w", "s"}, SnapCommand::Bad},
        {{"--list", "w"}, SnapCommand::Bad},
        {{"--size"}, SnapCommand::Bad},
        {{"--frobnicate", "w", "s", "1"}, SnapCommand::Bad},
        {{"--size", "big", "w", "s", "1"}, SnapCommand::Bad},
        {{"w", "s", "1", "soon"}, SnapCommand::Bad},
    };
    for (const Case& c : cases) {
        SnapOptions options;
        std::string error;
        EXPECT_EQ(parse(c.words, options, error), c.command) << (c.words.empty() ? "(nothing)" : c.words[0]);
        EXPECT_EQ(error.empty(), c.command != SnapCommand::Bad) << error;
    }
}

}  // namespace
