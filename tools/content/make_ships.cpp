// make_ships CONTENT_DIR: the ships' and station's meshes into CONTENT_DIR/meshes and their
// hull, detail and chrome pictures into CONTENT_DIR/textures.

#include <cstdio>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "content/ship_models.h"
#include "content/ship_textures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ships CONTENT_DIR\n");
        return 2;
    }
    std::string folder = argv[1];
    // Pairs each mesh file name with the function that builds its mesh, so one loop can serialise
    // and write all four.
    struct Model {
        const char* file;
        content::MeshData (*make)();
    };
    // The first mesh that cannot be written ends the run, and then no textures are made.
    for (Model model : {Model{"fighter.dat", content::makeFighter}, Model{"freighter.dat", content::makeFreighter},
                        Model{"station.dat", content::makeStation}, Model{"station_core.dat", content::makeStationCore}}) {
        std::string path = folder + "/meshes/" + model.file;
        std::string reason;
        if (!writeWholeFile(path, content::serializeMesh(model.make()), reason)) {
            std::fprintf(stderr, "make_ships: cannot write %s: %s\n", path.c_str(), reason.c_str());
            return 1;
        }
    }
    std::string textures = folder + "/textures";
    // An argument vector as if the texture generator had been run with CONTENT_DIR/textures as its
    // only argument, so no file names follow it; the string lives until the call returns.
    char* textureArgs[] = {argv[0], textures.data()};
    return content::runTextureGenerator(2, textureArgs, content::shipTextureRecipes());
}
