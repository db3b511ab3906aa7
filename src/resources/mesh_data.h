#pragma once
// Binary mesh files read into memory, without OpenGL.
//
// File layout (little-endian, 32-bit fields): V, F, T; V vertices (x, y, z); F vertex-index
// triples; F texture-index triples; T texture coordinates (u, v); F x 9 corner normals.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct MeshTriangle {
    std::array<uint32_t, 3> vertex;   // indices into MeshData::vertices
    std::array<uint32_t, 3> texture;  // indices into MeshData::texCoords
    std::array<std::array<float, 3>, 3> normal;  // per corner
};

struct MeshData {
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<float, 2>> texCoords;
    std::vector<MeshTriangle> triangles;  // only those whose indices are all in range
};

// Reads a mesh file's bytes. Only vertices, coordinates and triangles that lie wholly inside the
// data are kept, whatever the counts claim; triangles with indices out of range are dropped.
MeshData parseMesh(const uint8_t* data, size_t size);

// The distance from the model origin to the farthest corner of any kept triangle; 0 for none.
float boundingRadius(const MeshData& mesh);
