// make_galaxies OUT_DIR [FILE...]: the spiral galaxy and nebula billboards.

#include "content/galaxies.h"

int main(int argc, char** argv) { return content::runTextureGenerator(argc, argv, content::galaxyRecipes()); }
