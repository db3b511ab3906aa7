// make_sprites OUT_DIR [FILE...]: star and sun glows, the flare and lens elements, flame and
// spark sprites.

#include "content/light_sprites.h"

int main(int argc, char** argv) { return content::runTextureGenerator(argc, argv, content::spriteRecipes()); }
