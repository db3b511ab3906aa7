/*
 * Parses the keyframe block of a scene script into a KeyTrack. readKeyBlock alternates
 * findNextKey, which skips lines up to "keyframe", with readKey, which fills a new Keyframe from
 * keyLines until "end". Both read from the same ScriptLines, so each resumes where the other
 * stopped.
 */
#include "scene/key_block_reader.h"

#include "core/keyword_table.h"
#include "objects/block_reader.h"

#include <memory>

namespace {

void readPosition(Keyframe& key, const PatternValues& v) { key.position = {v.numbers[0], v.numbers[1], v.numbers[2]}; }
void readGradient(Keyframe& key, const PatternValues& v) { key.gradient = {v.numbers[0], v.numbers[1], v.numbers[2]}; }
void readQuaternion(Keyframe& key, const PatternValues& v)
{
    key.orientation = {v.numbers[0], v.numbers[1], v.numbers[2], v.numbers[3]};
}
void readTime(Keyframe& key, const PatternValues& v) { key.time = v.numbers[0]; }
void readFreeze(Keyframe& key, const PatternValues&) { key.freeze = true; }

// The lines of one key, between "keyframe" and "end".
constexpr KeywordRow<Keyframe> keyLines[] = {
    {"position", "position V(%f %f %f)", readPosition},
    {"gradient", "gradient V(%f %f %f)", readGradient},
    {"quaternion", "quaternion Q(%f %f %f %f)", readQuaternion},
    {"time", "time %f", readTime},
    {"freeze", nullptr, readFreeze},
};

// Skips to the next "keyframe" line; false at "ENDKEYS" or the end of the data.
bool findNextKey(ScriptLines& lines)
{
    while (lines.next()) {
        // Lines are matched by prefix, and "keyframe" is tested before "ENDKEYS".
        if (startsWith(lines.line(), "keyframe"))
            return true;
        if (startsWith(lines.line(), "ENDKEYS"))
            return false;
    }
    return false;
}

std::unique_ptr<Keyframe> readKey(ScriptLines& lines)
{
    // Fields with no line in the block keep Keyframe's defaults; freeze is set only by a "freeze"
    // line.
    auto key = std::make_unique<Keyframe>();
    while (lines.next()) {
        if (startsWith(lines.line(), "end"))
            break;
        // Inside a key "ENDKEYS" is not looked for; it goes to the table and is reported as
        // unmatched.
        if (!applyFirstKeyword<Keyframe>(keyLines, lines.line(), *key))
            reportUnmatchedLine(lines.line());
    }
    // The key is returned even when the data ended before "end", so a key cut short is kept.
    return key;
}

}  // namespace

void readKeyBlock(KeyTrack& track, ScriptLines& lines)
{
    // Each key's ownership moves into the track; the loop stops at "ENDKEYS" between keys or at
    // the end of the data.
    while (findNextKey(lines))
        track.push_back(readKey(lines));
}
