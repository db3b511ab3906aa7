/*
 * Reads an object file line by line: each line is classified by its leading keyword, and a kind
 * with a block reader hands the shared lines to that reader, which consumes the block and appends
 * the object to list. "geometry" lines load the mesh that later mesh blocks take, and "ENDWORLD"
 * stops reading early. Lines of any other kind, "dir" or unmatched, are skipped.
 */
#include "objects/object_file.h"

#include "core/line_pattern.h"
#include "core/loading_progress.h"
#include "objects/block_reader.h"
#include "objects/kind_readers.h"
#include "resources/mesh_geometry.h"
#include "resources/resource_file.h"

ObjectList dynamicObjects;

namespace {

struct KindLine {
    const char* keyword;
    ObjectKind kind;
};

// In the order they are tested: "mesh" comes before "flame" although its code is higher.
constexpr KindLine kindLines[] = {
    {"sphere", ObjectKind::Sphere},   {"billboard", ObjectKind::Billboard},
    {"flare", ObjectKind::Flare},     {"mesh", ObjectKind::Mesh},
    {"flame", ObjectKind::Flame},     {"ps", ObjectKind::ParticleSystem},
    {"ENDWORLD", ObjectKind::EndWorld}, {"geometry", ObjectKind::Geometry},
    {"dir", ObjectKind::Dir},
};

KindReader readerFor(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Sphere: return readSphereBlock;
    case ObjectKind::Billboard: return readBillboardBlock;
    case ObjectKind::Flare: return readFlareBlock;
    case ObjectKind::Flame: return readFlameBlock;
    case ObjectKind::Mesh: return readMeshBlock;
    case ObjectKind::ParticleSystem: return readParticleBlock;
    default: return nullptr;
    }
}

void loadGeometryLine(const char* line)
{
    PatternValues values;
    if (scanPattern(line, "geometry %s", values))
        loadGeometry(currentGeometry, values.words[0]);
}

}  // namespace

// The first keyword that begins the line wins, so a longer word such as "flareX" still counts as a
// flare; no match gives None.
ObjectKind classifyObjectLine(const char* line)
{
    for (const KindLine& entry : kindLines)
        if (startsWith(line, entry.keyword))
            return entry.kind;
    return ObjectKind::None;
}

void readObjectFile(ObjectList& list, const char* fileName)
{
    // Both slots are reloaded on every call, before any block is read.
    loadGeometry(envGeometry, "meshes\\env.dat");
    loadGeometry(sphereGeometry, "meshes\\sphere.dat");
    ResourceFile file;
    file.open(fileName);
    ScriptLines lines(file);
    while (lines.next()) {
        const ObjectKind kind = classifyObjectLine(lines.line());
        if (kind == ObjectKind::EndWorld)
            break;
        if (kind == ObjectKind::Geometry)
            loadGeometryLine(lines.line());
        else if (KindReader reader = readerFor(kind))
            reader(lines, list);
        else
            continue;
        // Skipped lines reach the continue above and report no progress.
        reportLoadingProgress();
    }
    file.close();
}
