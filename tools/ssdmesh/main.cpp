// ssdmesh import IN.obj OUT.dat | ssdmesh info FILE.dat: makes the program's mesh files from
// Wavefront OBJ models and tells what a mesh file holds.
#include "common/file_bytes.h"
#include "mesh_builder.h"
#include "mesh_report.h"
#include "obj_reader.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Kept in step with the exit statuses promised in the usage text below.
constexpr int success = 0;
constexpr int failure = 1;
constexpr int badArguments = 2;

const char* const usage =
    "usage: ssdmesh import IN.obj OUT.dat\n"
    "       ssdmesh info FILE.dat\n"
    "import converts a Wavefront OBJ model to a mesh file; info prints a mesh file's counts, bounds,\n"
    "size and index check. Exit status: 0 done, 1 cannot convert or read (or info found a fault),\n"
    "2 bad arguments.\n";

// Reads the whole OBJ file, parses it, then builds and serializes the mesh straight into the
// output file. Each failing stage prints its own message to stderr and returns failure, so the
// output file is written only once the model has been read with no problem.
int importObj(const std::string& in, const std::string& out)
{
    std::string text, reason;
    if (!readWholeFile(in, text, reason)) {
        std::fprintf(stderr, "%s: cannot read: %s\n", in.c_str(), reason.c_str());
        return failure;
    }
    ObjModel model;
    ObjProblem problem;
    if (!readObj(text, model, problem)) {
        // A parse problem is printed as file:line: message, where the line is the first physical
        // line of the statement that failed.
        std::fprintf(stderr, "%s:%zu: %s\n", in.c_str(), problem.line, problem.message.c_str());
        return failure;
    }
    if (!writeWholeFile(out, meshfile::serializeMesh(buildMesh(model)), reason)) {
        std::fprintf(stderr, "%s: cannot write: %s\n", out.c_str(), reason.c_str());
        return failure;
    }
    return success;
}

// The report goes to stdout even when the file is unsound, and then one reason goes to stderr.
// When both checks fail, the size mismatch is the one named.
int info(const std::string& path)
{
    std::string bytes, reason;
    if (!readWholeFile(path, bytes, reason)) {
        std::fprintf(stderr, "%s: cannot read: %s\n", path.c_str(), reason.c_str());
        return failure;
    }
    MeshReport report;
    // A false return here means only that fewer than 12 bytes were read, too few for the three
    // header counts.
    if (!inspectMesh(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), report)) {
        std::fprintf(stderr, "%s: too short for a mesh file (%zu bytes)\n", path.c_str(), bytes.size());
        return failure;
    }
    printReport(report, stdout);
    if (report.sound())
        return success;
    std::fprintf(stderr, "%s: %s\n", path.c_str(),
                 report.sizeMatches() ? "some triangles have indices out of range" : "the size does not match the counts");
    return failure;
}

bool isHelp(const char* word) { return std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && isHelp(argv[1])) {
        std::fputs(usage, stdout);
        return success;
    }
    // With no arguments the command is empty, so it matches neither branch and falls through to
    // the usage text and status 2. A known command with the wrong number of arguments ends the
    // same way.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "import" && argc == 4)
        return importObj(argv[2], argv[3]);
    if (command == "info" && argc == 3)
        return info(argv[2]);
    std::fputs(usage, stderr);
    return badArguments;
}
