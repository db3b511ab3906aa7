/*
 * Drives loadSceneScript through a SceneDirector whose scripts come from the fixture's archive,
 * and checks how each script command changes the director and the shared globals: cycleCounter,
 * settings.Galaxy, currentWorld, pendingWorld, sceneFades, dustEnabled, fogEnabled and errorBoxes.
 * The fixture's play stores a script under the director's scene directory plus its next scene
 * name, then loads it. Each load therefore reads the name that the previous one left behind. The
 * table-driven tests reset nextScene before every case because a loaded script rewrites it.
 * pickSceneNumber and fadeLayers are also tested on their own, and the fog test needs an offscreen
 * GL context so it can read the fog state back.
 */
#include "scene/scene_script.h"

#include "core/scene_clock.h"
#include "core/settings.h"
#include "objects/object_file.h"
#include "scene/scene_director.h"
#include "scene/world_catalogue.h"
#include "support/log_capture.h"
#include "support/offscreen_gl.h"
#include "support/scene_fixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string cameraBlock = "KEYFRAMES\nkeyframe\ntime 0\nend\nkeyframe\ntime 10\nend\nENDKEYS\n";
// Keyframes for a set command: the first key puts the object at (1, 0, 0), the second key at time
// 5 gives no position, and ENDKEYS closes the block.
const std::string objectBlock = "keyframe\ntime 0\nposition V(1 0 0)\nend\nkeyframe\ntime 5\nend\nENDKEYS\n";

class SceneScriptTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // Scene names are joined straight onto this directory, so it keeps its trailing backslash;
        // the first play of a test therefore stores and opens s\t0.txt.
        director_.setSceneDir("s\\");
        director_.setNextScene("t0.txt");
    }
    // Stores the script under the director's next scene and loads it.
    void play(const std::string& text)
    {
        // The key is the directory plus the name, which is the same path the loader opens, so the
        // script stored here is the one that runs.
        archive_.add(std::string(director_.sceneDir) + director_.nextScene, text);
        loadSceneScript(director_);
    }
    // A script whose commands are the given lines.
    static std::string script(const std::string& commands) { return "// a comment\nscene\n" + commands + "end\n"; }

    // Shared by every load in a test: commands such as next and world rewrite nextScene and
    // sceneDir, and the following load starts from them.
    SceneDirector director_;
};

// One row of the NextSceneName table: the commands run with the given cycleCounter and Galaxy
// setting, and next is the name the director must hold afterwards.
struct NextCase {
    const char* label;
    std::string commands;
    // Put into cycleCounter before the load; it chooses the number appended to the next scene's
    // name.
    int32_t cycle;
    bool galaxy;
    const char* next;  // the director's next scene afterwards
};

// With no random command the name gets cycleCounter modulo 2, so counter 7 gives scene1. random 3
// gives 7 modulo 4 = 3. regrandom 3 with counter 6 gives 6 modulo 4 = 2 with Galaxy on, and 6
// modulo 2 = 0 with Galaxy off. random only bounds a next that follows it. Values below zero give
// 0, and 1e30 leaves the 7 as it is. The name plus number and .txt must fit 31 characters: 26 n's
// make 31 and pass, while 27 make 32 and leave t0.txt. Commands match case-sensitively and only at
// a line's start.
const NextCase nextCases[] = {
    {"no random: range 1.9, 7 modulo 2", "next scene\n", 7, true, "scene1.txt"},
    {"random 0 always picks 0", "random 0\nnext scene\n", 7, true, "scene0.txt"},
    {"random 3 allows 0..3", "random 3\nnext scene\n", 7, true, "scene3.txt"},
    {"random after next does not bound it", "next scene\nrandom 3\n", 7, true, "scene1.txt"},
    {"the last next wins", "next a\nnext b\n", 0, true, "b0.txt"},
    {"regnext replaces next with Galaxy on", "next a\nregnext b\n", 0, true, "b0.txt"},
    {"regnext is skipped with Galaxy off", "next a\nregnext b\n", 0, false, "a0.txt"},
    {"regrandom counts with Galaxy on", "regrandom 3\nnext s\n", 6, true, "s2.txt"},
    {"regrandom is skipped with Galaxy off", "regrandom 3\nnext s\n", 6, false, "s0.txt"},
    {"random -2 is held at scene 0", "random -2\nnext s\n", 7, true, "s0.txt"},
    {"random -1.9 is held at scene 0", "random -1.9\nnext s\n", 7, true, "s0.txt"},
    {"random -1.5 truncates to 0", "random -1.5\nnext s\n", 7, true, "s0.txt"},
    {"a huge random keeps the counter", "random 1e30\nnext s\n", 7, true, "s7.txt"},
    {"next without a word is passed over", "next\n", 0, true, "t0.txt"},
    {"a name of 31 characters fits", "next " + std::string(26, 'n') + "\n", 0, true,
     "nnnnnnnnnnnnnnnnnnnnnnnnnn0.txt"},
    {"a name of 32 characters is refused", "next " + std::string(27, 'n') + "\n", 0, true, "t0.txt"},
    {"a 120-character name is refused", "next " + std::string(120, 'n') + "\n", 0, true, "t0.txt"},
    {"Next is no command", "Next other\n", 0, true, "t0.txt"},
    {"a tab hides the command", "\tnext other\n", 0, true, "t0.txt"},
};

TEST_F(SceneScriptTest, NextSceneName)
{
    for (const NextCase& c : nextCases) {
        SCOPED_TRACE(c.label);
        // Reset for each case, because a refused or absent next must leave exactly this name.
        director_.setNextScene("t0.txt");
        // Both globals outlive a load, so every case sets both before running.
        cycleCounter = c.cycle;
        settings.Galaxy = c.galaxy;
        play(script(c.commands));
        EXPECT_STREQ(director_.nextScene, c.next);
    }
}

struct ShapeCase {
    const char* label;
    std::string text;
    const char* next;
};

// Only the lines between the scene line and the first end are commands. Without an end, the data's
// end closes the list; without a scene line, nothing runs. Text after the word scene on its own
// line is ignored. A 10,000-character line does not stop the commands after it, and CR LF endings
// still yield the plain name crlf0.
const ShapeCase shapeCases[] = {
    {"lines before scene are not commands", "next early\nscene\nnext late\nend\n", "late0.txt"},
    {"lines after end are never read", "scene\nnext a\nend\nnext b\n", "a0.txt"},
    {"no scene line: nothing is a command", "next a\nnext b\n", "t0.txt"},
    {"no end line: the data ends the script", "scene\nnext a", "a0.txt"},
    {"a 10,000-character line", "scene\n" + std::string(10000, 'x') + "\nnext a\nend\n", "a0.txt"},
    {"the scene line's rest is ignored", "scene next b\nend\n", "t0.txt"},
    {"an empty script", "", "t0.txt"},
    {"CR LF lines", "scene\r\nnext crlf\r\nend\r\n", "crlf0.txt"},
};

TEST_F(SceneScriptTest, ScriptShapes)
{
    for (const ShapeCase& c : shapeCases) {
        SCOPED_TRACE(c.label);
        director_.setNextScene("t0.txt");
        play(c.text);
        EXPECT_STREQ(director_.nextScene, c.next);
    }
}

// The cases fit cycleCounter modulo n + 1: 7 with n 1 gives 7 mod 2 = 1, 10 with n 3 gives 10 mod
// 4 = 2, and 10 with n 10 gives 10 mod 11 = 10. n of 0 or below gives 0, and INT32_MAX gives the
// counter unchanged.
TEST(PickSceneNumber, CounterModuloRange)
{
    const struct {
        int32_t counter, n, expected;
    } cases[] = {{7, 1, 1}, {7, 3, 3}, {10, 3, 2}, {5, 0, 0}, {2, 3, 2}, {10, 10, 10}, {4, -1, 0}, {4, INT32_MAX, 4}};
    // cycleCounter is global and this test has no fixture, so its value is put back afterwards for
    // later tests.
    const int32_t saved = cycleCounter;
    for (const auto& c : cases) {
        cycleCounter = c.counter;
        EXPECT_EQ(pickSceneNumber(c.n), c.expected) << c.counter << " " << c.n;
    }
    cycleCounter = saved;
}

// cycle adds one to cycleCounter and wraps past 10 to 0, so 9 with two cycles gives 10 and then 0;
// a script without cycle leaves the counter alone.
TEST_F(SceneScriptTest, CycleWrapsAfterTen)
{
    const struct {
        int32_t before;
        const char* commands;
        int32_t after;
    } cases[] = {{3, "cycle\n", 4}, {9, "cycle\n", 10}, {10, "cycle\n", 0}, {9, "cycle\ncycle\n", 0}, {5, "", 5}};
    for (const auto& c : cases) {
        cycleCounter = c.before;
        play(script(c.commands));
        EXPECT_EQ(cycleCounter, c.after) << c.before << " " << c.commands;
    }
}

// A second KEYFRAMES block appends to the camera track instead of replacing it. The gradients are
// prepared over all three keys: the middle key at (4, 0, 0), between (0, 0, 0) and (6, 0, 0), gets
// (3, 0, 0), which equals half the difference of its neighbours' positions.
TEST_F(SceneScriptTest, KeyframesTwiceAppendsAndPreparesTheWhole)
{
    play(script("KEYFRAMES\nkeyframe\ntime 0\nposition V(0 0 0)\nend\nENDKEYS\n"
                "next mid\n"
                "KEYFRAMES\nkeyframe\ntime 4\nposition V(4 0 0)\nend\nkeyframe\ntime 8\nposition V(6 0 0)\nend\n"
                "ENDKEYS\n"));
    ASSERT_EQ(director_.cameraTrack.size(), 3u);
    EXPECT_EQ(director_.cameraTrack[2]->time, 8.0f);
    EXPECT_EQ(director_.cameraTrack[1]->gradient, Vec3(3, 0, 0));
    EXPECT_STREQ(director_.nextScene, "mid0.txt");
    // The next script starts from an empty track.
    play(script(""));
    EXPECT_TRUE(director_.cameraTrack.empty());
}

// set marks the named object active and gives it the following keyframe block as its track,
// prepared like the camera's: with the second key giving no position, the first key's gradient is
// (-1, 0, 0). Objects that are not named stay inactive, and the next script clears both the flag
// and the track.
TEST_F(SceneScriptTest, SetShowsAndAnimatesForOneSceneOnly)
{
    StillObject& ship = addDynamic("ship");
    StillObject& idle = addDynamic("idle");
    play(script("set ship\n" + objectBlock + "next second\n"));
    EXPECT_TRUE(ship.active);
    ASSERT_EQ(ship.track.size(), 2u);
    EXPECT_EQ(ship.track[0]->gradient, Vec3(-1, 0, 0));  // prepared
    EXPECT_FALSE(idle.active);
    EXPECT_TRUE(idle.track.empty());
    EXPECT_STREQ(director_.nextScene, "second0.txt");
    play(script(""));
    EXPECT_FALSE(ship.active);
    EXPECT_TRUE(ship.track.empty());
}

// Whether the name finds no object, is missing or is 40 characters long, the keyframe block after
// set is still read and dropped. The next trap line inside it therefore never runs, while next
// good after the block does.
TEST_F(SceneScriptTest, SetForAnUnknownObjectConsumesItsBlock)
{
    const StillObject& ship = addDynamic("ship");
    const std::string block = "keyframe\ntime 0\nnext trap\nend\nkeyframe\ntime 1\nend\nENDKEYS\n";
    for (const std::string& line : {std::string("set nobody\n"), std::string("set\n"),
                                    "set " + std::string(40, 's') + "\n"}) {
        SCOPED_TRACE(line);
        director_.setNextScene("t0.txt");
        play(script(line + block + "next good\n"));
        EXPECT_STREQ(director_.nextScene, "good0.txt");
        EXPECT_FALSE(ship.active);
    }
}

TEST_F(SceneScriptTest, WorldSwitchesInTwoMoves)
{
    // Both worlds are added through the fixture with their scene directories, and the test starts
    // inside the first.
    World& first = addWorld("first", "w1\\");
    World& second = addWorld("second", "w2\\");
    currentWorld = &first;
    director_.setSceneDir(first.sceneDir);
    play(script("world second\nnext s\n"));
    // The directory changes at once, the world with the next script.
    EXPECT_STREQ(director_.sceneDir, "w2\\");
    EXPECT_EQ(currentWorld, &first);
    // worldPending and pendingWorld hold the switch until the next load takes it up.
    EXPECT_TRUE(director_.worldPending);
    EXPECT_EQ(pendingWorld, &second);

    // The next load opens sceneDir plus nextScene, and the world command already pointed sceneDir
    // at w2\.
    archive_.add("w2\\s0.txt", script("next again\n"));
    loadSceneScript(director_);
    EXPECT_EQ(currentWorld, &second);
    EXPECT_FALSE(director_.worldPending);
    EXPECT_STREQ(director_.nextScene, "again0.txt");  // read from the new directory
}

// Each case must leave sceneDir, worldPending and currentWorld as they were set: an unknown name,
// a missing name, regworld while Galaxy is off, and a 16-character name that a command cannot
// match.
TEST_F(SceneScriptTest, WorldCommandsThatChangeNothing)
{
    World& first = addWorld("first", "w1\\");
    addWorld("second", "w2\\");
    addWorld(std::string(16, 'l').c_str(), "long\\");
    const struct {
        const char* commands;
        bool galaxy;
    } cases[] = {{"world nowhere\n", true},
                 {"world\n", true},
                 {"regworld second\n", false},
                 {"world llllllllllllllll\n", true}};  // names in commands hold 15 characters
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        settings.Galaxy = c.galaxy;
        currentWorld = &first;
        director_.setSceneDir("s\\");
        play(script(c.commands));
        EXPECT_STREQ(director_.sceneDir, "s\\");
        EXPECT_FALSE(director_.worldPending);
        EXPECT_EQ(currentWorld, &first);
    }
    // With Galaxy on, regworld moves the scene directory at once, as world does.
    settings.Galaxy = true;
    play(script("regworld second\n"));
    EXPECT_STREQ(director_.sceneDir, "w2\\");
}

// orient and crosslook take object names. An unknown or over-long name leaves the earlier target
// in place, so a stays the orient target after the two failed orients.
TEST_F(SceneScriptTest, AimingTargets)
{
    StillObject& a = addDynamic("a");
    StillObject& b = addDynamic("b");
    play(script("orient a\norient nobody\norient " + std::string(100, 'a') + "\ncrosslook a b 50\n"));
    EXPECT_EQ(director_.orientTarget, &a);
    EXPECT_EQ(director_.crosslookFrom, &a);
    EXPECT_EQ(director_.crosslookTo, &b);
    EXPECT_EQ(director_.crosslookDistance, 50.0f);

    // Each script starts with no targets, and a crosslook that names an unknown object or lacks a
    // distance sets none of them.
    play(script("crosslook a nobody 20\ncrosslook a b\n"));
    EXPECT_EQ(director_.orientTarget, nullptr);  // a new script clears the targets
    EXPECT_EQ(director_.crosslookFrom, nullptr);

    // reset clears all three targets within the same script.
    play(script("orient b\ncrosslook b a 5\nreset\n"));
    EXPECT_EQ(director_.orientTarget, nullptr);
    EXPECT_EQ(director_.crosslookFrom, nullptr);
    EXPECT_EQ(director_.crosslookTo, nullptr);
}

// fout, fback, wout and wback set the window of the fade out to black, in from black, out to white
// and in from white; soff turns the dust off. Each new script puts every window back to -1 and
// switches dust back on.
TEST_F(SceneScriptTest, FadeWindowsAndDust)
{
    play(script("fout 2 4\nfback 0 1.5\nwout 8 9\nwback 9 10\nsoff\n"));
    EXPECT_EQ(sceneFades[Fade::OutToBlack].start, 2.0f);
    EXPECT_EQ(sceneFades[Fade::OutToBlack].end, 4.0f);
    EXPECT_EQ(sceneFades[Fade::InFromBlack].end, 1.5f);
    EXPECT_EQ(sceneFades[Fade::OutToWhite].start, 8.0f);
    EXPECT_EQ(sceneFades[Fade::InFromWhite].end, 10.0f);
    EXPECT_FALSE(dustEnabled);
    play(script(""));
    for (const FadeWindow& window : sceneFades.windows) {
        EXPECT_EQ(window.start, -1.0f);
        EXPECT_EQ(window.end, -1.0f);
    }
    EXPECT_TRUE(dustEnabled);
}

// For a fade out, alpha is the share of the window passed: (3 - 2) / (4 - 2) = 0.5 at time 3. Both
// ends count as inside, giving alpha 0 at 2 and 1 at 4, and just outside the window there is no
// layer.
TEST(FadeLayers, AlphaAcrossTheWindow)
{
    SceneFades fades;
    fades[Fade::OutToBlack] = {2, 4};
    const struct {
        double t;
        int count;
        float alpha;
    } cases[] = {{1.99, 0, 0}, {2, 1, 0}, {3, 1, 0.5f}, {4, 1, 1}, {4.01, 0, 0}};
    for (const auto& c : cases) {
        const FadeLayers layers = fadeLayers(fades, c.t);
        ASSERT_EQ(layers.count, c.count) << c.t;
        if (c.count) {
            EXPECT_EQ(layers.layers[0].grey, 0.0f);
            EXPECT_FLOAT_EQ(layers.layers[0].alpha, c.alpha) << c.t;
        }
    }
    // Inactive windows are -1 to -1, which no track time reaches.
    EXPECT_EQ(fadeLayers(SceneFades{}, 0.0).count, 0);
}

// At time 1 in windows from 0 to 4, the share passed is 0.25. The black layers come before the
// white ones, and in each pair the fade out comes first with alpha 0.25, then the fade in with 1 -
// 0.25 = 0.75; grey is 0 for black and 1 for white.
TEST(FadeLayers, DrawingOrderColoursAndDirections)
{
    SceneFades fades;
    fades[Fade::InFromWhite] = {0, 4};
    fades[Fade::OutToWhite] = {0, 4};
    fades[Fade::InFromBlack] = {0, 4};
    fades[Fade::OutToBlack] = {0, 4};
    const FadeLayers layers = fadeLayers(fades, 1.0);
    ASSERT_EQ(layers.count, 4);
    const float grey[] = {0, 0, 1, 1}, alpha[] = {0.25f, 0.75f, 0.25f, 0.75f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layers.layers[i].grey, grey[i]);
        EXPECT_FLOAT_EQ(layers.layers[i].alpha, alpha[i]);
    }
    // A window of zero length covers nothing at its one instant, rather than 0 / 0.
    SceneFades instant;
    instant[Fade::OutToBlack] = {3, 3};
    instant[Fade::InFromWhite] = {3, 3};
    EXPECT_EQ(fadeLayers(instant, 3.0).count, 0);
}

// Adds a 16 by 16 offscreen GL context so the fog commands have current GL state to set and to
// read back.
class SceneFogTest : public SceneScriptTest {
protected:
    OffscreenGL gl_{16, 16};
};

TEST_F(SceneFogTest, FogCommandsSetTheGLFog)
{
    // Without a working context the glGet reads below would mean nothing, so the test stops here.
    ASSERT_TRUE(gl_.ok());
    // expfog is shown to select exponential fog with its density and to switch fogEnabled on;
    // fogcolor also switches it on, and a new script only switches it off.
    play(script("expfog 0.25\n"));
    EXPECT_TRUE(fogEnabled);
    GLint mode = 0;
    GLfloat value = 0, colour[4] = {};
    glGetIntegerv(GL_FOG_MODE, &mode);
    EXPECT_EQ(mode, GL_EXP);
    glGetFloatv(GL_FOG_DENSITY, &value);
    EXPECT_EQ(value, 0.25f);

    play(script("linefog 100 900\nfogcolor V(0.5 0.25 1)\n"));
    glGetIntegerv(GL_FOG_MODE, &mode);
    EXPECT_EQ(mode, GL_LINEAR);
    glGetFloatv(GL_FOG_START, &value);
    EXPECT_EQ(value, 100.0f);
    glGetFloatv(GL_FOG_END, &value);
    EXPECT_EQ(value, 900.0f);
    glGetFloatv(GL_FOG_COLOR, colour);
    EXPECT_EQ(colour[0], 0.5f);
    EXPECT_EQ(colour[1], 0.25f);
    EXPECT_EQ(colour[2], 1.0f);
    EXPECT_EQ(colour[3], 1.0f);

    // The next script clears the switch; the GL fog stays as set.
    play(script(""));
    EXPECT_FALSE(fogEnabled);
    glGetIntegerv(GL_FOG_MODE, &mode);
    EXPECT_EQ(mode, GL_LINEAR);

    play(script("fogcolor V(0 0 0)\n"));
    EXPECT_TRUE(fogEnabled);
}

TEST_F(SceneScriptTest, MissingScriptIsReportedAndAVariantPlays)
{
    LogCapture log;
    director_.setNextScene("gone2.txt");
    // Only variant 1 is stored, with a two-key camera track, so the track size shows which script
    // played.
    archive_.add("s\\gone1.txt", script("KEYFRAMES\nkeyframe\ntime 0\nend\nkeyframe\ntime 3\nend\nENDKEYS\n"));
    loadSceneScript(director_);
    EXPECT_EQ(errorBoxes, (std::vector<std::string>{"ARCHIVE Error|Scene: s\\gone2.txt not open"}));
    EXPECT_NE(log.text().find("Scene: s\\gone2.txt not open\n"), std::string::npos);
    // Variants 0 to 3 are tried in turn: gone0 is missing, gone1 plays and names itself next.
    EXPECT_STREQ(director_.nextScene, "gone1.txt");
    EXPECT_EQ(director_.cameraTrack.size(), 2u);

    // The box comes once per name; the log has every miss.
    director_.setNextScene("gone2.txt");
    // The same missing name again: errorBoxes stays at one, while the log gains a second line,
    // which shows as the first and last 'not open' matches lying apart.
    loadSceneScript(director_);
    EXPECT_EQ(errorBoxes.size(), 1u);
    const std::string text = log.text();
    EXPECT_NE(text.find("not open\n"), text.rfind("not open\n"));
}

// When no variant opens, the director is left with an empty camera track, trackEnded false and the
// dynamic object inactive, and nextScene keeps the name it was given. This holds for a numbered
// name, a name without a number, an empty name and another extension; four distinct names give
// four error boxes.
TEST_F(SceneScriptTest, NoVariantOpensAndTheCameraHoldsStill)
{
    StillObject& ship = addDynamic("ship");
    for (const char* name : {"lost3.txt", "unnumbered.txt", "", "x.dat"}) {
        SCOPED_TRACE(name);
        ship.active = true;
        director_.setNextScene(name);
        director_.trackEnded = true;
        loadSceneScript(director_);
        EXPECT_TRUE(director_.cameraTrack.empty());
        EXPECT_FALSE(director_.trackEnded);
        EXPECT_FALSE(ship.active);
        EXPECT_STREQ(director_.nextScene, name);
    }
    EXPECT_EQ(errorBoxes.size(), 4u);
}

// sceneLoaded fires with the full path of each script that loads, and worldSwitched fires when a
// pending world takes effect, before that world's first scene. A load that opens nothing reports
// nothing.
TEST_F(SceneScriptTest, ListenerHearsScenesAndWorlds)
{
    // The lambdas capture nothing and reach the vector only because it is static; it is cleared
    // because statics outlive the test.
    static std::vector<std::string> heard;
    heard.clear();
    SceneListener listener;
    listener.sceneLoaded = [](const char* name, float) { heard.push_back(std::string("scene ") + name); };
    listener.worldSwitched = [](const char* name, float) { heard.push_back(std::string("world ") + name); };
    setSceneListener(listener);
    addWorld("far", "far\\");
    archive_.add("far\\s0.txt", script(""));
    play(script("world far\nnext s\n"));
    loadSceneScript(director_);
    director_.setNextScene("missing0.txt");
    // Neither missing0.txt nor any variant of it exists under nowhere\, so this load must add
    // nothing to heard.
    director_.setSceneDir("nowhere\\");
    loadSceneScript(director_);
    EXPECT_EQ(heard, (std::vector<std::string>{"scene s\\t0.txt", "world far", "scene far\\s0.txt"}));
}

}  // namespace
