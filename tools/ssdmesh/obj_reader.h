#pragma once
// Wavefront OBJ text read into positions, texture coordinates, normals and triangles. Polygons are
// cut into fans, negative indices count back from the latest entry, and every object and group
// goes into the one model. Only what a mesh file can hold is accepted: anything else (points,
// lines, curves, surfaces, a malformed line, an index that names no entry) stops the reading at
// its line.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ObjCorner {
    static constexpr uint32_t none = UINT32_MAX;  // the corner gave no texture or normal index
    uint32_t position = 0;
    uint32_t texture = none;
    uint32_t normal = none;
};

struct ObjModel {
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 2>> texCoords;
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<ObjCorner, 3>> triangles;  // each face's fan in turn
    std::vector<uint32_t> fanSizes;  // triangles per face, in file order
    bool cornerWithoutTexture = false;  // such corners take a generated layout, one entry per position
};

struct ObjProblem {
    size_t line = 0;  // the first line of the statement, counting from 1
    std::string message;
};

struct ObjLimits {
    // The largest mesh file the model may grow into: the file's counts and sizes are 32-bit.
    uint64_t fileBytes = UINT32_MAX;
};

// Reads the whole text into model; false with the problem when it cannot be converted.
bool readObj(std::string_view text, ObjModel& model, ObjProblem& problem, ObjLimits limits = {});

// The size of the mesh file the model becomes.
uint64_t meshFileBytesFor(const ObjModel& model);
