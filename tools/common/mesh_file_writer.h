#pragma once
// Mesh files as the program reads them, written from flat arrays: counts V, F, T; vertices; vertex
// index triples; texture index triples; texture coordinates; nine normal floats per triangle.
// Little-endian throughout.
#include <cstdint>
#include <vector>

namespace meshfile {

struct MeshData {
    std::vector<float> vertices;        // x, y, z per vertex
    std::vector<uint32_t> faces;        // a, b, c per triangle
    std::vector<uint32_t> faceTexture;  // ta, tb, tc per triangle
    std::vector<float> texCoords;       // u, v per texture coordinate
    std::vector<float> normals;         // nine per triangle: corners a, b, c
};

// The size of a file with these counts; 64 bits, so that no count can overflow it.
uint64_t meshFileBytes(uint64_t vertices, uint64_t triangles, uint64_t texCoords);

std::vector<unsigned char> serializeMesh(const MeshData& mesh);

}  // namespace meshfile
