#pragma once
// Billboards, flares and flames ride on a parent found by name among the objects read before them
// into the same list; only spheres and meshes keep their names, and only a mesh has the frame a
// flame follows or an offset turns with. A parent not found leaves the child without one.
#include "entry_lines.h"
#include "findings.h"

#include "objects/object_file.h"

#include <map>
#include <string>

// Names of the objects read so far into one list, with their kinds.
using NamedObjects = std::map<std::string, ObjectKind>;

// Checks the parents the object file names against `named`, and adds the file's named objects to it.
void checkParentLinks(const EntryLines& objectFile, NamedObjects& named, Findings& findings);
