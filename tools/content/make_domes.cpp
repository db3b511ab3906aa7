// make_domes OUT_DIR [FILE...]: the star-field sky domes.

#include "content/sky_domes.h"

int main(int argc, char** argv) { return content::runTextureGenerator(argc, argv, content::domeRecipes()); }
