/*
 * Loads and runs one scene script. loadSceneScript resets per-scene state (camera track, aim
 * targets, fog, dust, fades), makes current a world the previous script chose, opens the script
 * and hides every dynamic object; readCommands then skips to the "scene" line and runs each line
 * up to "end" through the first matching row of the commands table. Commands share one
 * ScriptReading, so a "random" line changes the range of each "next" after it in the same script.
 * A "world" command sets the scene folder at once but leaves the world pending until the next load
 * makes it current.
 */
#include "scene/scene_script.h"

#include "core/keyword_table.h"
#include "core/random.h"
#include "core/scene_clock.h"
#include "core/settings.h"
#include "objects/block_reader.h"
#include "objects/object_file.h"
#include "objects/scene_object.h"
#include "resources/script_lines.h"
#include "scene/key_block_reader.h"
#include "scene/scene_director.h"
#include "scene/script_opener.h"
#include "scene/world_catalogue.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

int32_t cycleCounter = randomIndex(3.8f);

namespace {

// Truncates to 1, so without a "random" line "next" picks scene 0 or 1.
constexpr float defaultRandomRange = 1.9f;
constexpr int32_t highestCycle = 10;
// Names of worlds and objects in commands; a longer one names nothing.
constexpr size_t commandNameLimit = 15;

struct ScriptReading {
    SceneDirector& director;
    ScriptLines& lines;
    float randomRange = defaultRandomRange;
};

// A name of exactly 15 characters still counts; a longer word yields nullptr, so the lookup is
// skipped and the caller reports the word.
const char* commandName(const char* word) { return std::strlen(word) <= commandNameLimit ? word : nullptr; }

SceneObject* findDynamicObject(const char* command, const char* word)
{
    const char* name = commandName(word);
    SceneObject* object = name ? findObject(dynamicObjects, name) : nullptr;
    if (!object)
        reportUnknownName(command, word);
    return object;
}

// The truncation of the range; ranges below 1 (negative ones included) allow only scene 0.
int32_t highestSceneNumber(float randomRange)
{
    // Written as a negated test so that NaN also gives 0.
    if (!(randomRange >= 1.0f))
        return 0;
    if (randomRange >= float(INT32_MAX))
        return INT32_MAX;
    return int32_t(randomRange);
}

void chooseNext(ScriptReading& reading, const PatternValues& values)
{
    // Example: after "random 3" the range is 3.9 and the highest number 3; with cycleCounter 7 the
    // pick is 7 % 4 = 3, and "next city" names "city3.txt".
    const int32_t number = pickSceneNumber(highestSceneNumber(reading.randomRange));
    char name[PatternValues::wordCapacity + 16];
    const int length = std::snprintf(name, sizeof name, "%s%d.txt", values.words[0], number);
    // A name that does not fit is refused: the next scene stays as it was.
    if (length > 0 && size_t(length) < SceneDirector::nextSceneCapacity)
        reading.director.setNextScene(name);
}

void chooseWorld(ScriptReading& reading, const PatternValues& values)
{
    const char* name = commandName(values.words[0]);
    World* world = name ? findWorld(worldCatalogue, name) : nullptr;
    if (!world) {
        reportUnknownName("world", values.words[0]);
        return;
    }
    // Only made pending here: takePendingWorld makes it current at the start of the next load,
    // while the scene folder set below already decides where that load's script is opened.
    pendingWorld = world;
    reading.director.setSceneDir(world->sceneDir);
    reading.director.worldPending = true;
}

// The "reg" commands count only while the Galaxy setting is on.
template <void (*effect)(ScriptReading&, const PatternValues&)>
void withGalaxyOnly(ScriptReading& reading, const PatternValues& values)
{
    if (settings.Galaxy)
        effect(reading, values);
}

void clearTargets(SceneDirector& director)
{
    director.orientTarget = nullptr;
    director.crosslookFrom = nullptr;
    director.crosslookTo = nullptr;
}

void resetTargets(ScriptReading& reading, const PatternValues&) { clearTargets(reading.director); }

void advanceCycle(ScriptReading&, const PatternValues&)
{
    // Example: 10 becomes 11, which is past highestCycle, so the counter restarts at 0.
    if (++cycleCounter > highestCycle)
        cycleCounter = 0;
}

void readCameraKeys(ScriptReading& reading, const PatternValues&)
{
    readKeyBlock(reading.director.cameraTrack, reading.lines);
    prepareTrack(reading.director.cameraTrack);
}

void crosslook(ScriptReading& reading, const PatternValues& values)
{
    // Both names are looked up before either is checked, so each unknown one is reported; if
    // either is missing neither target changes.
    SceneObject* from = findDynamicObject("crosslook", values.words[0]);
    SceneObject* to = findDynamicObject("crosslook", values.words[1]);
    if (!from || !to)
        return;
    reading.director.crosslookFrom = from;
    reading.director.crosslookTo = to;
    reading.director.crosslookDistance = values.numbers[0];
}

void orient(ScriptReading& reading, const PatternValues& values)
{
    if (SceneObject* target = findDynamicObject("orient", values.words[0]))
        reading.director.orientTarget = target;
}

// The name is read here rather than by the row: the block that follows is consumed even when the
// line names nothing, so its lines are never taken for commands.
void setObject(ScriptReading& reading, const PatternValues&)
{
    PatternValues values;
    scanPattern(reading.lines.line(), "set %s", values);
    SceneObject* object = findDynamicObject("set", values.words[0]);
    // An unknown name still consumes its block, into this local track that is dropped on return.
    KeyTrack discarded;
    KeyTrack& track = object ? object->track : discarded;
    if (object)
        object->active = true;
    readKeyBlock(track, reading.lines);
    prepareTrack(track);
}

void setRandomRange(ScriptReading& reading, const PatternValues& values)
{
    // The 0.9 lets truncation reach the given number: "random 3" gives 3.9, highest scene 3;
    // "random 2.5" gives 3.4, also 3.
    reading.randomRange = values.numbers[0] + 0.9f;
}

template <Fade fade>
void setFade(ScriptReading&, const PatternValues& values)
{
    sceneFades[fade] = {values.numbers[0], values.numbers[1]};
}

void exponentialFog(ScriptReading&, const PatternValues& values)
{
    fogEnabled = true;
    glFogi(GL_FOG_MODE, GL_EXP);
    glFogf(GL_FOG_DENSITY, values.numbers[0]);
}

void linearFog(ScriptReading&, const PatternValues& values)
{
    fogEnabled = true;
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, values.numbers[0]);
    glFogf(GL_FOG_END, values.numbers[1]);
}

void fogColour(ScriptReading&, const PatternValues& values)
{
    fogEnabled = true;
    const GLfloat colour[4] = {values.numbers[0], values.numbers[1], values.numbers[2], 1.0f};
    glFogfv(GL_FOG_COLOR, colour);
}

void dustOff(ScriptReading&, const PatternValues&) { dustEnabled = false; }

// In the order they are tested; a line runs the first command it begins with.
constexpr KeywordRow<ScriptReading> commands[] = {
    {"next", "next %s", chooseNext},
    {"world", "world %s", chooseWorld},
    {"regnext", "regnext %s", withGalaxyOnly<chooseNext>},
    {"regworld", "regworld %s", withGalaxyOnly<chooseWorld>},
    {"reset", nullptr, resetTargets},
    {"cycle", nullptr, advanceCycle},
    {"KEYFRAMES", nullptr, readCameraKeys},
    {"crosslook", "crosslook %s %s %f", crosslook},
    {"orient", "orient %s", orient},
    {"set", nullptr, setObject},
    {"random", "random %f", setRandomRange},
    {"regrandom", "regrandom %f", withGalaxyOnly<setRandomRange>},
    {"fback", "fback %f %f", setFade<Fade::InFromBlack>},
    {"fout", "fout %f %f", setFade<Fade::OutToBlack>},
    {"wback", "wback %f %f", setFade<Fade::InFromWhite>},
    {"wout", "wout %f %f", setFade<Fade::OutToWhite>},
    {"expfog", "expfog %f", exponentialFog},
    {"linefog", "linefog %f %f", linearFog},
    {"fogcolor", "fogcolor V(%f %f %f)", fogColour},
    {"soff", nullptr, dustOff},
};

// Runs before any line is read, so a script that sets nothing leaves no camera keys, no aim
// targets, no fog, dust on and every fade window inactive.
void startScene(SceneDirector& director)
{
    clearTrack(director.cameraTrack);
    clearTargets(director);
    director.trackEnded = false;
    fogEnabled = false;
    dustEnabled = true;
    sceneFades.reset();
}

void takePendingWorld(SceneDirector& director)
{
    if (!director.worldPending)
        return;
    currentWorld = pendingWorld;
    director.worldPending = false;
    reportWorldSwitched(currentWorld ? currentWorld->name : "");
}

void hideDynamicObjects()
{
    for (SceneObject* object : dynamicObjects) {
        clearTrack(object->track);
        object->active = false;
    }
}

// Lines up to the one beginning with "scene", then commands up to the one beginning with "end".
void readCommands(ScriptReading& reading)
{
    ScriptLines& lines = reading.lines;
    // Lines before "scene" are skipped; a script without such a line runs no command.
    while (lines.next())
        if (startsWith(lines.line(), "scene"))
            break;
    while (lines.next()) {
        if (startsWith(lines.line(), "end"))
            break;
        if (!applyFirstKeyword<ScriptReading>(commands, lines.line(), reading))
            reportUnmatchedLine(lines.line());
    }
}

}  // namespace

int32_t pickSceneNumber(int32_t n)
{
    // Covers n of 0 or less, and keeps n + 1 below from being 0 when n is -1.
    if (n <= 0)
        return 0;
    int64_t number = cycleCounter;
    // A counter no greater than n is used as is; example: n 3 with counter 10 gives 10 % 4 = 2,
    // while counter 2 stays 2.
    if (number > n)
        number %= int64_t(n) + 1;
    return int32_t(number);
}

void loadSceneScript(SceneDirector& director)
{
    // The world switch happens before the script is opened; the name opened may be a variant that
    // openSceneScript writes back as the next scene.
    startScene(director);
    takePendingWorld(director);
    ResourceFile file;
    const std::string archiveName = openSceneScript(file, director);
    hideDynamicObjects();
    ScriptLines lines(file);
    ScriptReading reading{director, lines};
    readCommands(reading);
    file.close();
    if (!archiveName.empty())
        reportSceneLoaded(archiveName.c_str());
}
