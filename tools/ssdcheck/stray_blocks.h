#pragma once
// A block whose kind line is misspelt ("Sphere", "shpere") is passed over whole by the object-file
// reader, so no keyword check ever sees it: its "begin" line, met between blocks, gives it away.
#include "entry_lines.h"
#include "findings.h"

void checkStrayBlocks(const EntryLines& objectFile, Findings& findings);
