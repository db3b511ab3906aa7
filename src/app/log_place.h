#pragma once
// Where a run's log.txt goes: in the Path folder, the program's own, when it can be written there;
// otherwise in the user's state folder, as an installed program's folder usually cannot be.
#include <string>

struct LogPlaceFacts {
    bool pathWritable = false;         // the folder log.txt would land in (the current one) takes files
    bool pathIsInstalledData = false;  // Path is an install's share/vantrelle: never the place for a log
    const char* xdgStateHome = nullptr;
    const char* home = nullptr;
};

// "log.txt" (the current folder), or <state>/vantrelle/log.txt with <state> $XDG_STATE_HOME when it
// is absolute, else ~/.local/state. With no state folder to be found, "log.txt" all the same.
std::string logFileFor(const LogPlaceFacts& facts);

// Decides for this run from settings.Path, the current folder and the environment, makes the state
// folder when it is chosen, and names the file before the log is first used.
void placeLog();
