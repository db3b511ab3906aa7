// ssdcheck ARCHIVE: reads a show archive with the saver's own loaders and reports, one finding a
// line, what would go wrong in the show: missing entries, lines no keyword matches, names too long
// for their fields, objects and worlds the scene scripts name but nobody has, worlds no scene chain
// reaches and chains that end in a missing script.
#include "content_check.h"
#include "findings.h"

#include "core/error_box.h"
#include "offscreen_show.h"
#include "resources/resource_file.h"
#include "scene_listing.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int clean = 0;
constexpr int foundSome = 1;
constexpr int cannotCheck = 2;

const char* const usage =
    "usage: ssdcheck ARCHIVE\n"
    "Checks a show archive (data.ssd) the way the saver reads it and prints one finding a line,\n"
    "\"file: line: message\". Exit status: 0 clean, 1 findings, 2 bad arguments or no archive.\n";

// The checker looks every scene script up before the show's reader opens it, so no box should
// come; if one does, it goes to stderr, never to the screen.
void printBox(const char* caption, const char* text) { std::fprintf(stderr, "ssdcheck: %s: %s\n", caption, text); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return clean;
    }
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::fputs(usage, stderr);
        return cannotCheck;
    }
    const std::string archive = argv[1];
    std::vector<std::string> entries;
    std::string error;
    if (!archiveEntryNames(archive, entries, error)) {
        std::fprintf(stderr, "ssdcheck: %s\n", error.c_str());
        return cannotCheck;
    }
    keepLogOutOfCurrentFolder();
    setErrorBoxHandler(printBox);
    ResourceFile::setArchivePath(archive.c_str());
    OffscreenShow gl(64, 64);
    if (!gl.ok()) {
        std::fprintf(stderr, "ssdcheck: no offscreen OpenGL context (OSMesa)\n");
        return cannotCheck;
    }
    Findings findings;
    {
        ContentCheck check(entries, findings);
        check.loadContent();
        check.walkChains();
    }
    findings.print(stdout);
    if (findings.empty())
        return clean;
    std::fprintf(stderr, "ssdcheck: %zu finding%s in %s\n", findings.all().size(), findings.all().size() == 1 ? "" : "s",
                 archive.c_str());
    return foundSome;
}
