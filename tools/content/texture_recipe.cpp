/*
 * Command-line driver shared by the texture generators. It first checks that every requested file
 * name names a recipe. It then paints the selected recipes at full size and writes them as JPEGs
 * into the output folder, stopping at the first file that cannot be written.
 */
#include "content/texture_recipe.h"

#include <algorithm>
#include <cstdio>

#include "content/jpeg_writer.h"

namespace content {

int runTextureGenerator(int argc, char** argv, const std::vector<TextureRecipe>& recipes) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [FILE...]\n", argv[0]);
        return 2;
    }
    // All names are checked before anything is painted, so a mistyped name exits with status 2 and
    // writes no file.
    std::vector<std::string> wanted(argv + 2, argv + argc);
    for (const std::string& name : wanted)
        if (std::none_of(recipes.begin(), recipes.end(), [&](const TextureRecipe& r) { return r.file == name; })) {
            std::fprintf(stderr, "%s: no texture named %s\n", argv[0], name.c_str());
            return 2;
        }
    for (const TextureRecipe& recipe : recipes) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), recipe.file) == wanted.end()) continue;
        std::string path = std::string(argv[1]) + "/" + recipe.file;
        if (!writeJpeg(path, recipe.paint(recipe.width, recipe.height), recipe.quality)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace content
