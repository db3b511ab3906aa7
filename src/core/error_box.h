#pragma once
// The few failures the user is told about in a message box. The program installs the platform's
// box at start; until then (and in tests) a report shows nothing.

using ErrorBoxHandler = void (*)(const char* caption, const char* text);

void setErrorBoxHandler(ErrorBoxHandler handler);  // nullptr: reports show nothing
void reportErrorBox(const char* caption, const char* text);
