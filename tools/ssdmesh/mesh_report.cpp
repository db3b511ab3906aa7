/*
 * Reads a mesh file's three header counts directly, then parses the whole file the way the program
 * does and compares the two. It checks the size the counts call for against the file's real size,
 * and the triangles the parser kept against the count the header claims. inspectMesh fills a
 * MeshReport, which printReport turns into one line per item. The bounds come from the vertices
 * the parser returned, not from the header.
 */
#include "mesh_report.h"

#include "common/mesh_file_writer.h"
#include "resources/mesh_data.h"

#include <algorithm>
#include <cinttypes>

namespace {

// Assembles a 32-bit value from four bytes, lowest first, whatever the host's byte order.
uint32_t word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

}  // namespace

bool inspectMesh(const uint8_t* data, size_t size, MeshReport& report)
{
    // Resetting first means a false return leaves a zeroed report with no bounds.
    report = MeshReport{};
    if (size < 12)
        return false;
    report.vertices = word(data);
    report.triangles = word(data + 4);
    report.texCoords = word(data + 8);
    report.size = size;
    // The size the header counts would need, compared with the real size by sizeMatches.
    report.sizeNeeded = meshfile::meshFileBytes(report.vertices, report.triangles, report.texCoords);
    const MeshData mesh = parseMesh(data, size);
    report.trianglesDrawn = mesh.triangles.size();
    report.hasBounds = !mesh.vertices.empty();
    if (report.hasBounds) {
        // Seeding low and high with the first vertex keeps the bounds those of points the file
        // really holds.
        report.low = report.high = mesh.vertices[0];
        for (const auto& p : mesh.vertices)
            for (int axis = 0; axis < 3; ++axis) {
                report.low[axis] = std::min(report.low[axis], p[axis]);
                report.high[axis] = std::max(report.high[axis], p[axis]);
            }
    }
    return true;
}

void printReport(const MeshReport& r, std::FILE* out)
{
    std::fprintf(out, "vertices: %" PRIu32 "\ntriangles: %" PRIu32 "\ntexcoords: %" PRIu32 "\n", r.vertices, r.triangles,
                 r.texCoords);
    if (r.hasBounds) {
        std::fprintf(out, "min: %g %g %g\n", double(r.low[0]), double(r.low[1]), double(r.low[2]));
        std::fprintf(out, "max: %g %g %g\n", double(r.high[0]), double(r.high[1]), double(r.high[2]));
    } else {
        std::fputs("min: none\nmax: none\n", out);
    }
    if (r.sizeMatches())
        std::fprintf(out, "size: %" PRIu64 " bytes, as the counts need\n", r.size);
    else
        std::fprintf(out, "size: %" PRIu64 " bytes, but the counts need %" PRIu64 "\n", r.size, r.sizeNeeded);
    if (r.indicesInRange())
        std::fputs("indices: all in range\n", out);
    else
        std::fprintf(out, "indices: %" PRIu64 " of %" PRIu32 " triangles out of range or missing\n",
                     uint64_t(r.triangles) - r.trianglesDrawn, r.triangles);
}
