/*
 * Checks readKeyBlock, which reads keyframe entries from script lines into a KeyTrack and stops
 * after ENDKEYS or at the end of the data. It also checks prepareTrack, which replaces the
 * gradients. The fixture's read writes the text to keys.txt, opens it as a ResourceFile, wraps it
 * in ScriptLines and reads one block. It then pulls one more line into following, so each test can
 * see where the reader left the line cursor. BlockShapes drives the same path from a table of
 * texts.
 */
#include "scene/key_block_reader.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KeyBlockReaderTest : public ::testing::Test {
protected:
    // Reads one block from the start of text; the line after it is left in `following`.
    KeyTrack read(const std::string& text)
    {
        archive_.add("keys.txt", text);
        ResourceFile file;
        // EXPECT rather than ASSERT, because ASSERT's early return works only in functions
        // returning void.
        EXPECT_EQ(file.open("keys.txt"), 1);
        ScriptLines lines(file);
        KeyTrack track;
        readKeyBlock(track, lines);
        // The placeholder keeps "no line left" apart from any real line, including an empty one.
        following = lines.next() ? lines.line() : "<end of data>";
        return track;
    }

    ScriptArchive archive_;
    // Set by each read call.
    std::string following;
};

TEST_F(KeyBlockReaderTest, ReadsEveryFieldOfEveryKey)
{
    // The second key's time line ends in a carriage return and must still read as 7. Leading
    // spaces do not hide the field keywords.
    const KeyTrack track = read("KEYFRAMES\n"
                                "keyframe\n"
                                "  time 2.5\n"
                                "  position V(1 2 3)\n"
                                "  gradient V(4 5 6)\n"
                                "  quaternion Q(0 0 0.6 0.8)\n"
                                "  freeze\n"
                                "end\n"
                                "keyframe\n"
                                "  time 7\r\n"
                                "end\n"
                                "ENDKEYS\n"
                                "after\n");
    ASSERT_EQ(track.size(), 2u);
    EXPECT_EQ(track[0]->time, 2.5f);
    EXPECT_EQ(track[0]->position, Vec3(1, 2, 3));
    EXPECT_EQ(track[0]->gradient, Vec3(4, 5, 6));
    // Q(x y z w) fills the orientation in the same component order as the Quat constructor.
    EXPECT_EQ(track[0]->orientation, Quat(0, 0, 0.6f, 0.8f));
    EXPECT_TRUE(track[0]->freeze);
    // A key without lines keeps the starting values.
    EXPECT_EQ(track[1]->time, 7.0f);
    EXPECT_EQ(track[1]->orientation, Quat(0, 0, 0, 0));
    EXPECT_FALSE(track[1]->freeze);
    // The block consumes its ENDKEYS, so the next line read is the one after it.
    EXPECT_EQ(following, "after");
}

struct BlockCase {
    const char* label;
    std::string text;
    std::vector<float> times;  // the keys read
    std::string following;     // the line after the block
};

// In the first case ENDKEYS inside the key changes nothing, and the second time line overwrites
// the first, so the key's time is 2. In the last case only lower-case keyframe and the untabbed
// time line count. A time line without a number leaves the earlier 6.
const BlockCase blockCases[] = {
    {"ENDKEYS inside a key is an ignored line", "keyframe\ntime 1\nENDKEYS\ntime 2\nend\nENDKEYS\nx\n", {2}, "x"},
    {"lines before the first key are skipped", "a\nKEYFRAMES\nposition V(9 9 9)\nkeyframe\ntime 3\nend\nENDKEYS\ny\n", {3}, "y"},
    {"an empty block", "ENDKEYS\nz\n", {}, "z"},
    {"no ENDKEYS: the end of the data closes the block", "keyframe\ntime 1\nend\nkeyframe\ntime 4\nend\n", {1, 4},
     "<end of data>"},
    {"the data ends inside a key: the key is kept", "keyframe\ntime 1\nend\nkeyframe\ntime 5", {1, 5}, "<end of data>"},
    {"empty data", "", {}, "<end of data>"},
    {"a 10,000-character line inside a key", "keyframe\n" + std::string(10000, 'q') + "\ntime 6\nend\nENDKEYS\nw\n", {6},
     "w"},
    {"a line of a key with numbers missing is passed over", "keyframe\ntime 6\ntime\nend\nENDKEYS\n", {6},
     "<end of data>"},
    {"keywords are case-sensitive and a tab hides them", "Keyframe\nkeyframe\n\ttime 9\ntime 8\nend\nENDKEYS\n", {8},
     "<end of data>"},
};

TEST_F(KeyBlockReaderTest, BlockShapes)
{
    for (const BlockCase& c : blockCases) {
        SCOPED_TRACE(c.label);
        // Every case reuses the fixture's archive, overwriting keys.txt.
        const KeyTrack track = read(c.text);
        std::vector<float> times;
        for (const auto& key : track)
            times.push_back(key->time);
        EXPECT_EQ(times, c.times);
        EXPECT_EQ(following, c.following);
    }
}

TEST_F(KeyBlockReaderTest, SecondBlockAppendsAndGradientsAreReplaced)
{
    // Two blocks in one file: the second call picks up where the first stopped, after its ENDKEYS.
    archive_.add("keys.txt", "keyframe\ntime 0\nposition V(0 0 0)\ngradient V(99 99 99)\nend\nENDKEYS\n"
                             "keyframe\ntime 1\nposition V(2 0 0)\nend\nENDKEYS\n");
    ResourceFile file;
    ASSERT_EQ(file.open("keys.txt"), 1);
    ScriptLines lines(file);
    KeyTrack track;
    readKeyBlock(track, lines);
    ASSERT_EQ(track.size(), 1u);
    // Before prepareTrack the gradient is exactly the one written in the script.
    EXPECT_EQ(track[0]->gradient, Vec3(99, 99, 99));
    readKeyBlock(track, lines);
    ASSERT_EQ(track.size(), 2u);
    prepareTrack(track);
    // prepareTrack computes the gradient from the positions instead. With two keys it is their one
    // difference: (2,0,0) minus (0,0,0).
    EXPECT_EQ(track[0]->gradient, Vec3(2, 0, 0));
}

}  // namespace
