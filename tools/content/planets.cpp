/*
 * Lists the planet and moon textures to build. Each recipe pairs a JPEG name with a 2:1 size, the
 * sphere-map layout, a shared value of 90 and its painter. Moons are painted at half the planets'
 * size.
 */
#include "content/planets.h"

namespace content {

std::vector<TextureRecipe> planetRecipes() {
    constexpr auto kMap = TextureLayout::SphereMap;
    return {
        {"ocean.jpg", 1024, 512, kMap, 90, paintOceanWorld},
        {"clouds.jpg", 1024, 512, kMap, 90, paintCloudLayer},
        {"gasgiant.jpg", 1024, 512, kMap, 90, paintGasGiant},
        {"ice.jpg", 1024, 512, kMap, 90, paintIceWorld},
        {"desert.jpg", 1024, 512, kMap, 90, paintDesertWorld},
        {"lava.jpg", 1024, 512, kMap, 90, paintLavaWorld},
        {"moon1.jpg", 512, 256, kMap, 90, paintGreyMoon},
        {"moon2.jpg", 512, 256, kMap, 90, paintIcyMoon},
    };
}

} // namespace content
