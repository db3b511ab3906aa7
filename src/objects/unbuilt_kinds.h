#pragma once
// The kinds that are read but not drawn yet (flare, flame, mesh, particle system): their blocks are
// walked against the kinds' keywords, so a line that matches none is reported as in any other
// block, and nothing is made. A kind's table moves into its own reader when the kind is built.
#include "objects/kind_readers.h"
#include "objects/object_file.h"

// The reader for one of those kinds; nullptr for any other kind.
KindReader unbuiltKindReader(ObjectKind kind);
