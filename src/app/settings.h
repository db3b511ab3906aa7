#pragma once
// The settings file: reading and writing the values every subsystem reads.
#include "core/settings.h"

#include <string>

// The settings file: $VANTRELLE_CONFIG, else $XDG_CONFIG_HOME/vantrelle/settings.ini,
// else ~/.config/vantrelle/settings.ini. Empty when no home folder can be found.
std::string settingsFilePath();

// Fills `settings` from settingsFilePath(); absent or unreadable values take the defaults.
void readSettings();
// Stores `settings` in settingsFilePath(); false when the file could not be replaced (the old one
// is then left as it was). Never writes Path.
bool writeSettings();

// The same over an explicit file. readSettingsFrom starts from the defaults and returns whether
// the file could be read at all.
bool readSettingsFrom(const std::string& file, Settings& out);
bool writeSettingsTo(const std::string& file, const Settings& values);

// Path, when the file gave none, is the given folder: the one that holds data.ssd.
void applyPathDefault(Settings& values, const std::string& dataFolder);
