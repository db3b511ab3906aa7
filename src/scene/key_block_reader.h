#pragma once
// Keyframe blocks in scene scripts: "keyframe", the key's lines, "end", as often as there are keys,
// and "ENDKEYS" between keys to close the block.
#include "core/key_track.h"
#include "resources/script_lines.h"

// Appends the keys of the block that starts at the lines' current place. Lines before the first
// "keyframe" are skipped; "ENDKEYS" counts only between keys. The end of the data closes the key
// being read (it is kept) and the block.
void readKeyBlock(KeyTrack& track, ScriptLines& lines);
