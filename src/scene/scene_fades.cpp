#include "scene/scene_fades.h"

SceneFades sceneFades;

namespace {

constexpr bool isFadeOut(int window) { return window == int(Fade::OutToBlack) || window == int(Fade::OutToWhite); }
constexpr bool isWhite(int window) { return window == int(Fade::OutToWhite) || window == int(Fade::InFromWhite); }

}  // namespace

FadeLayers fadeLayers(const SceneFades& fades, double t)
{
    FadeLayers result;
    for (int i = 0; i < fadeCount; ++i) {
        const FadeWindow& window = fades.windows[i];
        // A window of zero length has no fade to show: at its one instant u would be 0 / 0.
        if (!(window.start <= t && t <= window.end) || !(window.start < window.end))
            continue;
        const float u = float((t - window.start) / (double(window.end) - double(window.start)));
        FadeLayer& layer = result.layers[result.count++];
        layer.grey = isWhite(i) ? 1.0f : 0.0f;
        layer.alpha = isFadeOut(i) ? u : 1.0f - u;
    }
    return result;
}
