/*
 * Turns the program's loaders into a content checker. The constructor points the resource-open,
 * unmatched-line and unknown-name listeners at static functions, which forward to the live check
 * through activeCheck. enter pushes a Reading of an entry's lines onto readings_ and runs the text
 * checks; leave pops it. Each report is charged to the innermost Reading, and its line number
 * comes from that Reading's EntryLines cursor. loadContent reads env.txt, worlds.txt and
 * dynamic.txt in that order, and every object file a loader asks for comes back through
 * objectFileRead. A second live ContentCheck would take over activeCheck, and either destructor
 * clears every listener.
 */
#include "content_check.h"
#include "stray_blocks.h"

#include "core/line_pattern.h"
#include "objects/block_reader.h"
#include "objects/object_file.h"
#include "resources/archive_reader.h"
#include "resources/jpeg_decoder.h"
#include "resources/mesh_geometry.h"
#include "resources/resource_file.h"
#include "scene/environment.h"
#include "scene/scene_events.h"
#include "scene/world_catalogue.h"

#include <cstring>
#include <utility>

namespace {

// The static listeners carry no user data, so they reach the check through this pointer. It is set
// by the constructor and cleared by the destructor, and each listener tests it for null.
ContentCheck* activeCheck = nullptr;

// loadContent checks these once itself, and checkReference passes over them, so they are not
// reported again for each object file.
const char* const sharedMeshes[] = {"meshes\\env.dat", "meshes\\sphere.dat"};

// Only lengths strictly above a limit are reported; for example, a 32-character texture name
// exceeds fileNameLimit. nameUnknown uses the last two limits and checkReference the first.
constexpr size_t fileNameLimit = 31;
constexpr size_t objectNameLimit = 14;
constexpr size_t worldCommandLimit = 15;

// Compares with the archive's own entry-name rule rather than exact string equality, so lookups
// agree with what the loaders would open.
bool sameEntry(const std::string& a, const std::string& b)
{
    return entryNamesMatch(a.c_str(), uint32_t(a.size()), b.c_str(), uint32_t(b.size()));
}

// Returns null for kinds that open no block, which tells blockOf to keep scanning upward.
const char* kindWord(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Sphere: return "sphere";
    case ObjectKind::Billboard: return "billboard";
    case ObjectKind::Flare: return "flare";
    case ObjectKind::Flame: return "flame";
    case ObjectKind::Mesh: return "mesh";
    case ObjectKind::ParticleSystem: return "ps";
    default: return nullptr;
    }
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The checker's own reads are no references of the content's.
struct QuietOpens {
    // The destructor puts back entryOpened, not whatever listener was set before.
    QuietOpens() { ResourceFile::setOpenListener(nullptr); }
    ~QuietOpens() { ResourceFile::setOpenListener(ContentCheck::entryOpened); }
    QuietOpens(const QuietOpens&) = delete;
    QuietOpens& operator=(const QuietOpens&) = delete;
};

// Why an entry that is there still gives the show nothing, or an empty text.
std::string unusable(const char* name, bool mesh)
{
    // Keeps the extraction below from reaching checkReference as a reference of its own.
    QuietOpens quiet;
    ResourceFile file;
    if (file.open(name) != 1)
        return "cannot be extracted from the archive";
    // A mesh counts as usable only if parsing yields at least one triangle; anything else is
    // treated as a texture and must decode as JPEG. An empty result means the entry is usable.
    if (mesh)
        return parseMesh(file.data(), file.size()).triangles.empty() ? "holds no triangle" : "";
    Image image;
    return decodeJpegBytes(file.data(), file.size(), image) ? "" : "is no picture the program can decode";
}

// Script, and any value outside the four kinds, falls through to the scene-script fields.
const std::vector<NameField>& nameFieldsOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Environments: return environmentListFields();
    case FileKind::Worlds: return worldCatalogueFields();
    case FileKind::Objects: return objectFileFields();
    case FileKind::Script: break;
    }
    return sceneScriptFields();
}

}  // namespace

// The SceneListener gets only unknownName; its other members keep their defaults.
ContentCheck::ContentCheck(std::vector<std::string> entryNames, Findings& findings)
    : entryNames_(std::move(entryNames)), findings_(findings)
{
    activeCheck = this;
    ResourceFile::setOpenListener(entryOpened);
    setUnmatchedLineListener(lineUnmatched);
    SceneListener listener;
    listener.unknownName = nameUnknown;
    setSceneListener(listener);
}

// After this, reports find activeCheck null and are dropped.
ContentCheck::~ContentCheck()
{
    ResourceFile::setOpenListener(nullptr);
    setUnmatchedLineListener(nullptr);
    setSceneListener({});
    activeCheck = nullptr;
}

// Scans every name for each call; with an empty name list, every lookup is false.
bool ContentCheck::hasEntry(const std::string& name) const
{
    for (const std::string& entry : entryNames_)
        if (sameEntry(entry, name))
            return true;
    return false;
}

void ContentCheck::enter(const std::string& entryName, FileKind kind)
{
    {
        // The quiet scope ends before the checks, so only reading this entry's own text is kept
        // out of checkReference.
        QuietOpens quiet;
        readings_.push_back(Reading{EntryLines(entryName), kind});
    }
    checkNameFields(readings_.back().lines, nameFieldsOf(kind), findings_);
    if (kind == FileKind::Objects)
        checkStrayBlocks(readings_.back().lines, findings_);
}

// Each call must match an earlier enter, or a successful enterList.
void ContentCheck::leave() { readings_.pop_back(); }

// env.txt comes before worlds.txt because loadWorlds takes the environmentList that
// loadEnvironments fills. A missing env.txt is reported, but worlds.txt is still loaded.
void ContentCheck::loadContent()
{
    for (const char* mesh : sharedMeshes) {
        if (!hasEntry(mesh))
            findings_.add(mesh, 0, "not in the archive (every object file loads it)");
        else if (const std::string why = unusable(mesh, true); !why.empty())
            findings_.add(mesh, 0, why);
    }
    if (enterList("env.txt", FileKind::Environments)) {
        loadEnvironments(environmentList, "env.txt", objectFileRead);
        leave();
    }
    if (enterList("worlds.txt", FileKind::Worlds)) {
        loadWorlds(worldCatalogue, environmentList, "worlds.txt", objectFileRead);
        leave();
    }
    readObjects(dynamicObjects, "dynamic.txt");
}

bool ContentCheck::enterList(const char* fileName, FileKind kind)
{
    if (!hasEntry(fileName)) {
        findings_.add(fileName, 0, "not in the archive");
        return false;
    }
    enter(fileName, kind);
    return true;
}

// A static trampoline handed to the loaders. It dereferences activeCheck, so it is only called
// while a check lives.
void ContentCheck::objectFileRead(ObjectList& list, const char* fileName) { activeCheck->readObjects(list, fileName); }

void ContentCheck::readObjects(ObjectList& list, const char* fileName)
{
    // The naming Reading is the list whose loader asked for this file. Its cursor gives repeated
    // mentions of the same file successive line numbers.
    Reading* naming = readings_.empty() ? nullptr : &readings_.back();
    const int line = naming ? naming->lines.findContaining(fileName) : 0;
    // A missing object file is never passed to readObjectFile, so its list gains nothing from it.
    if (!hasEntry(fileName)) {
        if (naming)
            findings_.add(naming->lines.name(), line, "object file " + quoted(fileName) + " is not in the archive");
        else
            findings_.add(fileName, 0, "not in the archive");
        return;
    }
    enter(fileName, FileKind::Objects);
    // Keyed by list address, so object files read into the same list share their names; a parent
    // may come from an earlier file of that list. The check runs on the text before the loader
    // reads it.
    checkParentLinks(readings_.back().lines, namedObjects_[&list], findings_);
    readObjectFile(list, fileName);
    leave();
}

void ContentCheck::entryOpened(const char* name, bool found)
{
    if (activeCheck)
        activeCheck->checkReference(name, found);
}

// An entry opened while an object file is read is a texture or a mesh that file names.
void ContentCheck::checkReference(const char* name, bool found)
{
    // Opens made while list files or scripts are being read are not treated as references.
    if (readings_.empty() || readings_.back().kind != FileKind::Objects)
        return;
    for (const char* mesh : sharedMeshes)
        if (sameEntry(name, mesh))
            return;
    Reading& reading = readings_.back();
    // readObjectFile opens the object file itself, with the listener active; that open is passed
    // over here.
    if (sameEntry(name, reading.lines.name()))
        return;
    const int line = reading.lines.findContaining(name);
    const bool mesh = line > 0 && startsWith(reading.lines.lines()[size_t(line - 1)].c_str(), "geometry");
    const std::string what = std::string(mesh ? "mesh " : "texture ") + quoted(name);
    if (!found)
        findings_.add(reading.lines.name(), line, what + " is not in the archive");
    else if (usableEntries_.count(name) == 0) {
        const std::string why = unusable(name, mesh);
        if (why.empty())
            usableEntries_.insert(name);
        else
            findings_.add(reading.lines.name(), line, what + " " + why);
    }
    // The length check runs whether or not the entry was found.
    if (std::strlen(name) > fileNameLimit)
        findings_.add(reading.lines.name(), line,
                      "file name " + quoted(name) + " is longer than " + std::to_string(fileNameLimit) + " characters");
}

void ContentCheck::lineUnmatched(const char* line)
{
    if (!activeCheck || activeCheck->readings_.empty())
        return;
    Reading& reading = activeCheck->readings_.back();
    // findExact moves the cursor forward, so identical bad lines get successive numbers. The
    // result is 0 when the reader's text matches no line exactly.
    const int number = reading.lines.findExact(line);
    activeCheck->findings_.add(reading.lines.name(), number,
                               quoted(line) + " matches no " + activeCheck->blockOf(reading, number));
}

// What the line belongs to, for the message: the kind of the object block it is in, an entry of
// the environment or world list, a keyframe or the scene's commands.
std::string ContentCheck::blockOf(const Reading& reading, int lineNumber) const
{
    const std::vector<std::string>& lines = reading.lines.lines();
    switch (reading.kind) {
    case FileKind::Environments: return "keyword of an env entry";
    case FileKind::Worlds: return "keyword of a world entry";
    case FileKind::Objects:
        for (int i = lineNumber - 2; i >= 0; --i)
            if (const char* word = kindWord(classifyObjectLine(lines[size_t(i)].c_str())))
                return std::string("keyword of a ") + word + " block";
        return "keyword of its block";
    case FileKind::Script:
        // A "keyframe" above, met before any "end", places the line inside that keyframe; an "end"
        // met first means the keyframe had closed.
        for (int i = lineNumber - 2; i >= 0; --i) {
            if (startsWith(lines[size_t(i)].c_str(), "keyframe"))
                return "keyword of a keyframe";
            if (startsWith(lines[size_t(i)].c_str(), "end"))
                break;
        }
        return "scene command";
    }
    return "keyword";
}

void ContentCheck::nameUnknown(const char* command, const char* name)
{
    if (!activeCheck || activeCheck->readings_.empty())
        return;
    Reading& reading = activeCheck->readings_.back();
    const int line = reading.lines.findContaining(name);
    // Only the "world" command gets the world message; every other command is taken to name a
    // dynamic object.
    const bool world = std::strcmp(command, "world") == 0;
    std::string message = world ? "no world of worlds.txt is named " + quoted(name)
                                : "\"" + std::string(command) + "\" names " + quoted(name) + ", which dynamic.txt lacks";
    // A too-long name is added as a likely cause. For example, a 16-character world name exceeds
    // worldCommandLimit and gets the note.
    const size_t limit = world ? worldCommandLimit : objectNameLimit;
    if (std::strlen(name) > limit)
        message += " (the name is longer than " + std::to_string(limit) + " characters)";
    activeCheck->findings_.add(reading.lines.name(), line, message);
}
