// make_meshes OUT_DIR: writes OUT_DIR/sphere.dat (seen from outside, for planets) and
// OUT_DIR/env.dat (seen from inside, for sky domes).

#include <cstdio>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "content/sphere_mesh.h"

namespace {

// 48 x 24 segments keep a planet's outline round at half the screen's height; every triangle costs
// a software renderer time even off screen.
constexpr int kSlices = 48;
constexpr int kStacks = 24;
// A dome is seen from inside and has no outline: 32 x 16 is enough to carry its picture.
constexpr int kDomeSlices = 32;
constexpr int kDomeStacks = 16;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_meshes OUT_DIR\n");
        return 2;
    }
    std::string folder = argv[1];
    auto sphere = content::serializeMesh(content::makeSphere(kSlices, kStacks, content::Facing::Outward));
    auto dome = content::serializeMesh(content::makeSphere(kDomeSlices, kDomeStacks, content::Facing::Inward));
    std::string reason;
    if (!writeWholeFile(folder + "/sphere.dat", sphere, reason) || !writeWholeFile(folder + "/env.dat", dome, reason)) {
        std::fprintf(stderr, "make_meshes: cannot write into %s: %s\n", folder.c_str(), reason.c_str());
        return 1;
    }
    return 0;
}
