// make_scenes OUT_DIR RECIPE_FILE...: writes the scene scripts of each recipe file into the folder
// named after the file (ocean.recipes -> OUT_DIR/ocean/scene0.txt ...).
#include "content/camera_track.h"
#include "content/scene_recipe.h"
#include "content/scene_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Reads the whole recipe file, parses it into scenes and writes each scene's script, with camera
// keys built from that scene, into a folder named after the file's stem. The first failure prints
// a message and returns false, so scenes written before it stay on disk.
bool writeFolder(const fs::path& recipeFile, const fs::path& outDir)
{
    std::ifstream in(recipeFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_scenes: cannot read %s\n", recipeFile.c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<SceneRecipe> scenes;
    std::string error;
    if (!parseRecipes(text.str(), scenes, error)) {
        std::fprintf(stderr, "%s: %s\n", recipeFile.c_str(), error.c_str());
        return false;
    }
    const fs::path folder = outDir / recipeFile.stem();
    std::error_code made;
    // The error_code overload keeps a folder that cannot be made from throwing; the stream below
    // then fails to open and that failure is reported instead.
    fs::create_directories(folder, made);
    for (const SceneRecipe& scene : scenes) {
        std::ofstream out(folder / (scene.name + ".txt"), std::ios::binary);
        out << writeSceneScript(scene, buildCameraKeys(scene));
        // Checked after writing, so one test covers both a file that would not open and a write
        // that failed.
        if (!out) {
            std::fprintf(stderr, "make_scenes: cannot write %s\n", (folder / scene.name).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_scenes OUT_DIR RECIPE_FILE...\n");
        return 2;
    }
    // argv[1] is the output folder and every later argument a recipe file; they are handled in
    // order, and the first failing file ends the run with status 1.
    for (int i = 2; i < argc; ++i)
        if (!writeFolder(argv[i], argv[1]))
            return 1;
    return 0;
}
