// Writes the seed corpora of the mesh fuzzers: mesh_seeds MESH_DIR OBJ_DIR. Mesh files whole, cut
// short and with counts that lie; OBJ models in every corner form, with comments, groups,
// continued lines and negative indices, and a few that are refused.
#include "support/mesh_maker.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Writes the string's bytes unchanged to dir/name and replaces any file already there.
void save(const std::string& dir, const std::string& name, const std::string& bytes)
{
    std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

void writeMeshSeeds(const std::string& dir)
{
    MeshRecipe two = unitTriangleRecipe();
    // two is the unit triangle with a copy of its triangle added. The copy gets the vertex order
    // {2, 1, 0} and the texture order {0, 2, 1}, and the seeds below are variations on it.
    two.triangles.push_back(two.triangles[0]);
    two.triangles[1].vertex = {2, 1, 0};
    two.triangles[1].texture = {0, 2, 1};
    const std::string whole = text(makeMeshFile(two));
    save(dir, "triangle.dat", text(makeMeshFile(unitTriangleRecipe())));
    save(dir, "two.dat", whole);
    // Drops the last 5 bytes, so the counts in the file promise more than follows.
    save(dir, "cut.dat", whole.substr(0, whole.size() - 5));
    MeshRecipe badIndex = two;
    badIndex.triangles[1].vertex[2] = 7;
    save(dir, "bad_index.dat", text(makeMeshFile(badIndex)));
    MeshRecipe lying = two;
    // The recipe claims 1 texture coordinate, which differs from the number of coordinates it
    // holds.
    lying.claimedTexCoords = 1;
    save(dir, "lying.dat", text(makeMeshFile(lying)));
    save(dir, "empty.dat", text(makeMeshFile(MeshRecipe{})));
}

// Eight corner vertices, which every cube seed extends with its own face lines; face index 1
// through 8 names these corners in order.
const char* const cube =
    "# cube\nmtllib cube.mtl\no cube\n"
    "v -1 -1 -1\nv 1 -1 -1\nv 1 1 -1\nv -1 1 -1\nv -1 -1 1\nv 1 -1 1\nv 1 1 1\nv -1 1 1\n";

void writeObjSeeds(const std::string& dir)
{
    const std::string faces = "g sides\ns 1\nusemtl steel\nf 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";
    save(dir, "cube.obj", cube + faces);
    save(dir, "cube_full.obj", std::string(cube) +
                                   "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 -1\nvn 0 0 1\nvn 0 -1 0\nvn 1 0 0\nvn 0 1 0\nvn -1 0 0\n"
                                   "f 1/1/1 4/2/1 3/3/1 2/4/1\nf 5/1/2 6/2/2 7/3/2 8/4/2\nf 1/1/3 2/2/3 6/3/3 5/4/3\n"
                                   "f 2/1/4 3/2/4 7/3/4 6/4/4\nf 3/1/5 4/2/5 8/3/5 7/4/5\nf 4/1/6 1/2/6 5/3/6 8/4/6\n");
    // With eight vertices, index -8 counts back to the first one. The trailing backslash continues
    // the first face on the next line. The added texture lines carry 2, 3 and 1 components.
    save(dir, "negative.obj", std::string(cube) + "vt 0 0\nvt 1 0 0\nvt 1\nvn 0 0 1\n"
                                                  "f -8/-3//-1 -7/-2/-1 -6/-1/-1 \\\n -5/-3/-1 -1/-1/-1\nf -1//-1 -2//-1 -3//-1\n");
    // CRLF line ends, a vertex with a fourth component, exponent and leading-dot numbers, and a
    // face that mixes plain and v/vt corners.
    save(dir, "mixed.obj", "v 0 0 0 1\r\nv 1e0 0 0\r\nv 0 .5e1 0\r\nvt 0.5 0.5\r\nf 1 2/1 3\r\n");
    // Three coincident vertices make a face of zero area, and the one normal given has zero
    // length.
    save(dir, "flat.obj", "v 1 1 1\nv 1 1 1\nv 1 1 1\nf 1 2 3\nvn 0 0 0\nf 1//1 2//1 3//1\n");
    // A line element, a curve-type statement, and a face whose index 99 lies past the eight
    // vertices.
    save(dir, "refused.obj", std::string(cube) + "l 1 2\ncstype bezier\nf 1 2 99\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: mesh_seeds MESH_DIR OBJ_DIR\n");
        return 2;
    }
    writeMeshSeeds(argv[1]);
    writeObjSeeds(argv[2]);
    return 0;
}
