#pragma once
// The archive read as the saver reads it (environments, worlds with their objects, the dynamic
// objects, then every scene script the show can reach), with what the readers report turned into
// findings. One check at a time: the readers report through process-wide listeners.
#include "entry_lines.h"
#include "findings.h"
#include "name_fields.h"
#include "parent_links.h"

#include "objects/object_list.h"

#include <map>
#include <set>
#include <string>
#include <vector>

enum class FileKind { Environments, Worlds, Objects, Script };

class ContentCheck {
public:
    ContentCheck(std::vector<std::string> entryNames, Findings& findings);
    ~ContentCheck();
    ContentCheck(const ContentCheck&) = delete;
    ContentCheck& operator=(const ContentCheck&) = delete;

    // env.txt, worlds.txt and dynamic.txt through the program's loaders. Needs a GL context.
    void loadContent();
    // Every scene chain from the show's possible starts, with the Galaxy setting on and off.
    void walkChains();

    bool hasEntry(const std::string& name) const;

    // While a file is being read, what its reader reports is put down to it.
    void enter(const std::string& entryName, FileKind kind);
    void leave();

    // The listener of every archive open while the check runs.
    static void entryOpened(const char* name, bool found);

private:
    struct Reading {
        EntryLines lines;
        FileKind kind;
    };

    static void objectFileRead(ObjectList& list, const char* fileName);
    static void lineUnmatched(const char* line);
    static void nameUnknown(const char* command, const char* name);

    bool enterList(const char* fileName, FileKind kind);  // false, reported, when it is missing
    void readObjects(ObjectList& list, const char* fileName);
    void checkReference(const char* name, bool found);
    std::string blockOf(const Reading& reading, int lineNumber) const;

    std::vector<std::string> entryNames_;
    Findings& findings_;
    std::vector<Reading> readings_;  // innermost last
    std::set<std::string> usableEntries_;  // textures and meshes already found usable
    std::map<const ObjectList*, NamedObjects> namedObjects_;  // per list, for parent look-ups
};
