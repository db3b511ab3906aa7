#pragma once
// Finding the next scene script in the archive, with a way out when it is missing.
#include "resources/resource_file.h"

#include <string>

class SceneDirector;

// Opens the director's scene directory followed by its next scene name. When that script cannot
// be opened it is reported (the "ARCHIVE Error" box once per name, a log line each time) and the
// numbered variants 0 to 3 of the same name are tried in turn; one that opens becomes the next
// scene name. Returns the archive name opened, or an empty string when none opened (the file is
// then empty).
std::string openSceneScript(ResourceFile& file, SceneDirector& director);

// Every script counts as not yet reported: the next miss of any name shows its box again.
void forgetReportedScripts();
