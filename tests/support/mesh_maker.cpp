/*
 * Builds mesh files byte by byte: three 32-bit little-endian counts, then the vertex positions,
 * every triangle's vertex indices, every triangle's texture indices, the texture coordinates, and
 * three normals per triangle. Claimed counts replace header values without changing the body, so
 * tests can make the header and body disagree. unitTriangleRecipe and squareRecipe supply the
 * shapes the loader and tool tests start from.
 */
#include "support/mesh_maker.h"

#include <cstring>

namespace {

// Writes the lowest byte first, so 0x01020304 becomes 04 03 02 01.
void putWord(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(value >> shift));
}

void putFloat(std::vector<uint8_t>& out, float value)
{
    uint32_t bits;
    // memcpy takes the float's bit pattern without a type-punning cast.
    std::memcpy(&bits, &value, sizeof bits);
    putWord(out, bits);
}

}  // namespace

std::vector<uint8_t> makeMeshFile(const MeshRecipe& recipe)
{
    std::vector<uint8_t> out;
    // A claimed count, if set, is written in place of the true size.
    putWord(out, recipe.claimedVertices.value_or(uint32_t(recipe.vertices.size())));
    putWord(out, recipe.claimedTriangles.value_or(uint32_t(recipe.triangles.size())));
    putWord(out, recipe.claimedTexCoords.value_or(uint32_t(recipe.texCoords.size())));
    for (const auto& v : recipe.vertices)
        for (float f : v)
            putFloat(out, f);
    for (const auto& t : recipe.triangles)
        for (uint32_t i : t.vertex)
            putWord(out, i);
    for (const auto& t : recipe.triangles)
        for (uint32_t i : t.texture)
            putWord(out, i);
    for (const auto& uv : recipe.texCoords)
        for (float f : uv)
            putFloat(out, f);
    for (const auto& t : recipe.triangles)
        for (const auto& n : t.normal)
            for (float f : n)
                putFloat(out, f);
    return out;
}

MeshRecipe unitTriangleRecipe()
{
    MeshRecipe recipe;
    recipe.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    recipe.texCoords = {{0, 0}, {1, 0}, {0, 1}};
    recipe.triangles = {{{0, 1, 2}, {0, 1, 2}, {{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}}}};
    return recipe;
}

MeshRecipe squareRecipe()
{
    MeshRecipe recipe;
    recipe.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    recipe.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::array<std::array<float, 3>, 3> facing = {{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}};
    // The two triangles share the diagonal from vertex 0 to vertex 2.
    recipe.triangles = {{{0, 1, 2}, {0, 1, 2}, facing}, {{0, 2, 3}, {0, 2, 3}, facing}};
    return recipe;
}
