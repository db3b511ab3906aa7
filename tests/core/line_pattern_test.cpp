/*
 * Exercises scanPattern, which reads a line against a scanf-like pattern into PatternValues.
 * Floats, words and integers each fill their own array in order, and converted counts the
 * conversions made. A scan is complete only when every conversion succeeds. The keyword tables
 * pair a line prefix with an optional pattern and an action: applyEveryKeyword tries every row and
 * counts the matches, while applyFirstKeyword stops at the first match and returns its row.
 */
#include "core/keyword_table.h"
#include "core/line_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PatternCase {
    const char* line;
    const char* pattern;
    bool complete;
    int converted;
};

class LinePattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(LinePattern, ReadsAsScanfWould)
{
    const PatternCase& c = GetParam();
    PatternValues values;
    EXPECT_EQ(scanPattern(c.line, c.pattern, values), c.complete);
    EXPECT_EQ(values.converted, c.converted);
}

// A space in the pattern matches any run of blanks, including none, so "positionV(1 2 3)"
// completes. A failed literal such as the missing V stops the scan before any conversion. Text in
// the pattern after the last conversion, like the ")" after flash, is not required in the line.
INSTANTIATE_TEST_SUITE_P(Cases, LinePattern,
                         ::testing::Values(PatternCase{"position V(1 2 3)", "position V(%f %f %f)", true, 3},
                                           PatternCase{"position   V( 1  2\t3 )", "position V(%f %f %f)", true, 3},
                                           PatternCase{"positionV(1 2 3)", "position V(%f %f %f)", true, 3},
                                           PatternCase{"position (1 2 3)", "position V(%f %f %f)", false, 0},
                                           PatternCase{"position V(1 x 3)", "position V(%f %f %f)", false, 1},
                                           PatternCase{"size", "size %f", false, 0},
                                           PatternCase{"flash 1 2 3", "flash %f %f %f)", true, 3},
                                           PatternCase{"begin", "begin %s", false, 0},
                                           PatternCase{"dens 800", "dens %d", true, 1},
                                           PatternCase{"dens -x", "dens %d", false, 0},
                                           PatternCase{"\tsize 4", "\tsize %f", true, 1},
                                           PatternCase{"crosslook a b 50", "crosslook %s %s %f", true, 3}));

TEST(LinePatternValues, NumbersWordsAndIntegersLandInOrder)
{
    PatternValues values;
    ASSERT_TRUE(scanPattern("rotation V(0 1 0) 45 -0.5e1", "rotation V(%f %f %f) %f %f", values));
    EXPECT_FLOAT_EQ(values.numbers[1], 1.0f);
    EXPECT_FLOAT_EQ(values.numbers[3], 45.0f);
    EXPECT_FLOAT_EQ(values.numbers[4], -5.0f);
    ASSERT_TRUE(scanPattern("crosslook ship1 ship2 50", "crosslook %s %s %f", values));
    EXPECT_STREQ(values.words[0], "ship1");
    EXPECT_STREQ(values.words[1], "ship2");
    EXPECT_FLOAT_EQ(values.numbers[0], 50.0f);
    // An integer too large for int is clamped to INT32_MAX rather than failing the scan.
    ASSERT_TRUE(scanPattern("dens 99999999999", "dens %d", values));
    EXPECT_EQ(values.integers[0], INT32_MAX);
}

TEST(LinePatternValues, AWordLongerThanItsBufferIsCut)
{
    PatternValues values;
    const std::string longWord(10000, 'n');
    ASSERT_TRUE(scanPattern(("texture " + longWord).c_str(), "texture %s", values));
    // The word is cut to fit its buffer, leaving room for the terminator.
    EXPECT_EQ(std::string(values.words[0]).size(), PatternValues::wordCapacity - 1);
}

struct Recorder {
    std::vector<std::string> seen;
};

constexpr KeywordRow<Recorder> table[] = {
    {"env", nullptr, [](Recorder& r, const PatternValues&) { r.seen.push_back("env"); }},
    {"envelope", "envelope %f", [](Recorder& r, const PatternValues& v) { r.seen.push_back(std::to_string(int(v.numbers[0]))); }},
    {"size", "size %f", [](Recorder& r, const PatternValues&) { r.seen.push_back("size"); }},
};

TEST(KeywordTable, EveryMatchingRowAppliesInTableOrderAndIncompleteLinesArePassedOver)
{
    Recorder r;
    // "envelope 7" starts with both "env" and "envelope", so both rows act, in table order: the
    // env row without a pattern, then the envelope row with its number.
    EXPECT_EQ(applyEveryKeyword<Recorder>(table, "envelope 7", r), 2);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"env", "7"}));
    // The size row counts as a match, but its pattern is incomplete, so its action is skipped.
    EXPECT_EQ(applyEveryKeyword<Recorder>(table, "size", r), 1);  // matched, but nothing to read
    EXPECT_EQ(r.seen.size(), 2u);
    // Keywords are compared with case and from the line's first character, so "Size" and a tab
    // before "size" do not match.
    EXPECT_EQ(applyEveryKeyword<Recorder>(table, "Size 3", r), 0);
}

TEST(KeywordTable, CommandsTakeTheFirstMatch)
{
    Recorder r;
    EXPECT_EQ(applyFirstKeyword<Recorder>(table, "envelope 7", r), &table[0]);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"env"}));
    EXPECT_EQ(applyFirstKeyword<Recorder>(table, "\tsize 3", r), nullptr);
}

}  // namespace
