// make_planets OUT_DIR [FILE...]: the planet and moon maps.

#include "content/planets.h"

int main(int argc, char** argv) { return content::runTextureGenerator(argc, argv, content::planetRecipes()); }
