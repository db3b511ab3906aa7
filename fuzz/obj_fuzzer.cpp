// OBJ text from arbitrary bytes through the importer: read, given normals and a texture layout,
// written as a mesh file and read back by the program's parser. A text it accepts must become a
// file of the promised size in which every triangle survives, with unit normals.
#include "common/mesh_file_writer.h"
#include "mesh_builder.h"
#include "obj_reader.h"
#include "resources/mesh_data.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Far below the file format's limit, so that a short input cannot ask for gigabytes.
constexpr uint64_t fuzzFileBytes = 1 << 24;

bool unitLength(const std::array<float, 3>& n)
{
    const double length = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1] + double(n[2]) * n[2]);
    return std::fabs(length - 1.0) < 1e-3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    ObjModel model;
    ObjProblem problem;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (!readObj(text, model, problem, ObjLimits{fuzzFileBytes})) {
        if (problem.line == 0 || problem.message.empty())
            std::abort();
        return 0;
    }
    const std::vector<unsigned char> file = meshfile::serializeMesh(buildMesh(model));
    if (file.size() != meshFileBytesFor(model) || file.size() > fuzzFileBytes)
        std::abort();
    const MeshData mesh = parseMesh(file.data(), file.size());
    if (mesh.triangles.size() != model.triangles.size() || mesh.vertices.size() != model.positions.size())
        std::abort();
    for (const MeshTriangle& triangle : mesh.triangles)
        for (const auto& n : triangle.normal)
            if (!unitLength(n))
                std::abort();
    for (const auto& uv : mesh.texCoords)
        if (!std::isfinite(uv[0]) || !std::isfinite(uv[1]))
            std::abort();
    return 0;
}
