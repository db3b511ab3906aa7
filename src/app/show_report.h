#pragma once
// --verbose: one line on standard error for every scene script read and every world made current,
// each with the scene clock at that moment, so a run can be followed (and checked) from outside.
#include <string>

// "scene: <archive name> at <seconds> s" and "world: <name> at <seconds> s", two decimals, no newline.
std::string sceneReportLine(const char* archiveName, float sceneSeconds);
std::string worldReportLine(const char* worldName, float sceneSeconds);

// VANTRELLE_VERBOSE set to anything but "" or "0" asks for the report as --verbose does.
bool verboseRequested(bool option, const char* environmentValue);

// Sends the lines to standard error from now on.
void reportShowOnStandardError();
