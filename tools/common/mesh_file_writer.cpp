/*
 * Serializes a mesh into the byte layout the program reads: three 32-bit counts, then the arrays
 * in a fixed order, each word written least significant byte first.
 */
#include "common/mesh_file_writer.h"

#include <cstring>

namespace meshfile {

namespace {

void putWord(std::vector<unsigned char>& out, uint32_t word)
{
    // Bits 0 to 7 come first: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(word >> shift));
}

void putFloat(std::vector<unsigned char>& out, float value)
{
    uint32_t word;
    // memcpy moves the float's bit pattern into a word without breaking aliasing rules.
    std::memcpy(&word, &value, sizeof word);
    putWord(out, word);
}

}  // namespace

uint64_t meshFileBytes(uint64_t vertices, uint64_t triangles, uint64_t texCoords)
{
    // 12 bytes of counts, 12 per vertex, 60 per triangle (three vertex and three texture indices
    // plus nine normal floats) and 8 per texture coordinate; 3 vertices, 1 triangle and 3
    // coordinates give 12 + 36 + 60 + 24 = 132.
    return 12 + 12 * vertices + 60 * triangles + 8 * texCoords;
}

std::vector<unsigned char> serializeMesh(const MeshData& mesh)
{
    std::vector<unsigned char> out;
    // reserve only sets capacity; the bytes written follow the arrays themselves.
    out.reserve(meshFileBytes(mesh.vertices.size() / 3, mesh.faces.size() / 3, mesh.texCoords.size() / 2));
    putWord(out, static_cast<uint32_t>(mesh.vertices.size() / 3));
    putWord(out, static_cast<uint32_t>(mesh.faces.size() / 3));
    putWord(out, static_cast<uint32_t>(mesh.texCoords.size() / 2));
    for (float value : mesh.vertices) putFloat(out, value);
    for (uint32_t index : mesh.faces) putWord(out, index);
    for (uint32_t index : mesh.faceTexture) putWord(out, index);
    for (float value : mesh.texCoords) putFloat(out, value);
    for (float value : mesh.normals) putFloat(out, value);
    return out;
}

}  // namespace meshfile
