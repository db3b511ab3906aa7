/*
 * Turns a scene recipe and the camera's keyframes into scene script text. It writes a header
 * comment, the scene line, the recipe's commands verbatim, a set line with a keyframe block for
 * each ship (keys from buildShipKeys), and then the camera block after KEYFRAMES.
 */
#include "content/scene_writer.h"

#include "content/ship_track.h"

#include <cmath>
#include <cstdio>

namespace {

// Fixed decimals, and no "-0" for values that round to zero.
std::string number(double v, int decimals)
{
    // This is half a unit in the last printed decimal, so anything smaller in magnitude would
    // round to zero. Clearing it first keeps printf from writing a sign. With 3 decimals, -0.0004
    // becomes 0 and prints 0.000, not -0.000.
    const double unit = std::pow(10.0, -decimals) / 2;
    if (std::fabs(v) < unit)
        v = 0;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string keyBlock(const std::vector<CameraKey>& keys)
{
    std::string out;
    for (const CameraKey& key : keys) {
        out += "keyframe\n  time " + number(key.time, 3) + "\n";
        out += "  position V(" + number(key.position.x, 4) + " " + number(key.position.y, 4) + " " +
            number(key.position.z, 4) + ")\n";
        out += "  quaternion Q(" + number(key.quat[0], 6) + " " + number(key.quat[1], 6) + " " +
            number(key.quat[2], 6) + " " + number(key.quat[3], 6) + ")\nend\n";
    }
    // Ship blocks and the camera block both end with ENDKEYS, even when there are no keys.
    return out + "ENDKEYS\n";
}

}  // namespace

std::string writeSceneScript(const SceneRecipe& scene, const std::vector<CameraKey>& keys)
{
    std::string out = "// Written by make_scenes from the recipe \"" + scene.name + "\"; edit the recipe instead.\n";
    out += "scene " + scene.name + "\n";
    for (const std::string& command : scene.commands)
        out += command + "\n";
    for (const ShipPath& ship : scene.ships)
        out += "set " + ship.name + "\n" + keyBlock(buildShipKeys(scene, ship));
    out += "KEYFRAMES\n" + keyBlock(keys);
    return out + "end\n";
}
