#pragma once
// One block reader per object kind: each reads its block from the shared lines, makes the object
// and appends it to the list being read.
#include "objects/object_list.h"
#include "resources/script_lines.h"

using KindReader = void (*)(ScriptLines& lines, ObjectList& list);

void readSphereBlock(ScriptLines& lines, ObjectList& list);
void readBillboardBlock(ScriptLines& lines, ObjectList& list);
void readFlareBlock(ScriptLines& lines, ObjectList& list);
void readFlameBlock(ScriptLines& lines, ObjectList& list);
void readMeshBlock(ScriptLines& lines, ObjectList& list);
void readParticleBlock(ScriptLines& lines, ObjectList& list);
