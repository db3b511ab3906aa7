#pragma once
// Names longer than the fields the program keeps them in: the program cuts them, so a name that
// is too long names something else, or nothing.
#include "entry_lines.h"
#include "findings.h"

struct NameField {
    const char* keyword;  // the line begins with it; its first word is the name
    size_t capacity;      // characters the field holds
    const char* what;     // for the message
    const char* suffix = "";  // what the program adds to the name (the number and ".txt" of a next scene)
};

// Every line of the entry that begins with one of the fields' keywords and whose name is longer
// than that field holds.
void checkNameFields(const EntryLines& entry, const std::vector<NameField>& fields, Findings& findings);

// The fields of each kind of file.
const std::vector<NameField>& environmentListFields();  // env.txt
const std::vector<NameField>& worldCatalogueFields();   // worlds.txt
const std::vector<NameField>& objectFileFields();       // object files
const std::vector<NameField>& sceneScriptFields();      // scene scripts
