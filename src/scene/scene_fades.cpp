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
        if (!(window.start <= t && t <= window.end))
            continue;
        const double span = double(window.end) - double(window.start);
        // A window of zero length would divide zero by zero at its one instant.
        const float u = span > 0.0 ? float((t - window.start) / span) : 1.0f;
        FadeLayer& layer = result.layers[result.count++];
        layer.grey = isWhite(i) ? 1.0f : 0.0f;
        layer.alpha = isFadeOut(i) ? u : 1.0f - u;
    }
    return result;
}
