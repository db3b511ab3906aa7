#pragma once
// What `ssdmesh info` says about a mesh file, read the way the program reads it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct MeshReport {
    uint32_t vertices = 0, triangles = 0, texCoords = 0;  // the counts in the header
    uint64_t size = 0, sizeNeeded = 0;                    // the file's bytes and what the counts take
    uint64_t trianglesDrawn = 0;  // complete triangles with every index in range
    bool hasBounds = false;
    std::array<float, 3> low{}, high{};  // over the vertices the file holds

    bool sizeMatches() const { return size == sizeNeeded; }
    bool indicesInRange() const { return trianglesDrawn == triangles; }
    bool sound() const { return sizeMatches() && indicesInRange(); }
};

// False when the data is too short for a header.
bool inspectMesh(const uint8_t* data, size_t size, MeshReport& report);

// One "name: value" line each: vertices, triangles, texcoords, min, max, size, indices.
void printReport(const MeshReport& report, std::FILE* out);
