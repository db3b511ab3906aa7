// The generated textures, painted small: sphere maps join where u wraps and hold one colour per
// pole; additive sprites are black at their borders; painting is deterministic.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "content/galaxies.h"
#include "content/light_sprites.h"
#include "content/planets.h"
#include "content/ship_textures.h"
#include "content/sky_domes.h"
#include "content/texture_recipe.h"

namespace {

using content::Image;
using content::Rgb;
using content::TextureLayout;
using content::TextureRecipe;

std::vector<TextureRecipe> allRecipes() {
    std::vector<TextureRecipe> all;
    for (auto family : {content::planetRecipes(), content::domeRecipes(), content::galaxyRecipes(), content::spriteRecipes(),
                        content::shipTextureRecipes()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

std::vector<TextureRecipe> recipesLaidAs(TextureLayout layout) {
    std::vector<TextureRecipe> chosen;
    for (const TextureRecipe& recipe : allRecipes())
        if (recipe.layout == layout) chosen.push_back(recipe);
    return chosen;
}

float difference(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Mean difference down the rows between column x and the column after it (wrapping).
float columnStep(const Image& image, int x) {
    float sum = 0.0f;
    for (int y = 0; y < image.height(); ++y) sum += difference(image.at(x, y), image.at((x + 1) % image.width(), y));
    return sum / image.height();
}

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

TEST(TextureRecipes, SidesArePowersOfTwo) {
    for (const TextureRecipe& recipe : allRecipes()) {
        EXPECT_TRUE(isPowerOfTwo(recipe.width) && isPowerOfTwo(recipe.height)) << recipe.file;
        if (recipe.layout == TextureLayout::SphereMap) {
            EXPECT_EQ(recipe.width, 2 * recipe.height) << recipe.file;
        }
    }
}

// A star or a crater may fall on any pair of columns, so the seam is held to the rougher end of
// ordinary neighbours; a real seam (unrelated columns meeting) lies beyond it. Narrower maps
// than this make neighbouring columns nearly as unlike as unrelated ones.
TEST(TextureRecipes, SphereMapsJoinWhereUWrapsAsSmoothlyAsNeighbouringColumns) {
    for (const TextureRecipe& recipe : recipesLaidAs(TextureLayout::SphereMap)) {
        Image map = recipe.paint(256, 128);
        std::vector<float> steps;
        for (int x = 0; x + 1 < map.width(); ++x) steps.push_back(columnStep(map, x));
        std::sort(steps.begin(), steps.end());
        float seam = columnStep(map, map.width() - 1);
        EXPECT_LE(seam, 1.2f * steps[steps.size() * 9 / 10] + 0.005f) << recipe.file;
    }
}

TEST(TextureRecipes, SphereMapPoleRowsAreOneColour) {
    for (const TextureRecipe& recipe : recipesLaidAs(TextureLayout::SphereMap)) {
        Image map = recipe.paint(64, 32);
        for (int y : {0, map.height() - 1})
            for (int x = 1; x < map.width(); ++x)
                ASSERT_LE(difference(map.at(x, y), map.at(0, y)), 1e-4f) << recipe.file << " row " << y << " column " << x;
    }
}

TEST(TextureRecipes, SpritesAreBlackAtTheBorderAndLitInside) {
    for (const TextureRecipe& recipe : recipesLaidAs(TextureLayout::Sprite)) {
        Image sprite = recipe.paint(64, 64);
        float border = 0.0f, brightest = 0.0f;
        for (int y = 0; y < sprite.height(); ++y)
            for (int x = 0; x < sprite.width(); ++x) {
                const Rgb& p = sprite.at(x, y);
                float value = std::max({p.r, p.g, p.b});
                brightest = std::max(brightest, value);
                if (x == 0 || y == 0 || x == sprite.width() - 1 || y == sprite.height() - 1) border = std::max(border, value);
            }
        EXPECT_LT(border, 0.5f / 255.0f) << recipe.file;
        EXPECT_GT(brightest, 0.2f) << recipe.file;
    }
}

TEST(TextureRecipes, PaintingTwiceGivesTheSamePixels) {
    for (const TextureRecipe& recipe : allRecipes()) {
        int width = 32, height = recipe.layout == TextureLayout::SphereMap ? 16 : 32;
        Image first = recipe.paint(width, height), second = recipe.paint(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Rgb &a = first.at(x, y), &b = second.at(x, y);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << recipe.file << " at " << x << ", " << y;
            }
    }
}

} // namespace
