#pragma once
// The fade windows a scene script sets: in each window the scene is covered by a black or white
// quad whose alpha runs over the window.

struct FadeWindow {
    float start = -1.0f;  // seconds of track time; -1 for both ends: inactive
    float end = -1.0f;
};

// In drawing order, which is also the order of the eight values.
enum class Fade { OutToBlack, InFromBlack, OutToWhite, InFromWhite };
constexpr int fadeCount = 4;

struct SceneFades {
    FadeWindow windows[fadeCount];

    FadeWindow& operator[](Fade fade) { return windows[int(fade)]; }
    const FadeWindow& operator[](Fade fade) const { return windows[int(fade)]; }
    void reset() { *this = SceneFades{}; }
};

extern SceneFades sceneFades;

// One quad to draw: colour grey level (0 black, 1 white) and alpha.
struct FadeLayer {
    float grey = 0.0f;
    float alpha = 0.0f;
};

struct FadeLayers {
    FadeLayer layers[fadeCount];
    int count = 0;
};

// The quads that cover the scene at track time t, in drawing order: each window with
// start <= t <= end, alpha u for the fade-outs and 1 - u for the fade-ins, u = (t - start) /
// (end - start). A window of zero length covers nothing, even at its one instant.
FadeLayers fadeLayers(const SceneFades& fades, double t);
