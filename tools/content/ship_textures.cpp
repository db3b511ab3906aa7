/*
 * Paints the demo's textures procedurally. paintHull fills each region of a hull atlas, found with
 * hullRegion, by calling a colour function for every pixel inside it, given the pixel's place in
 * the region's repeating tile and the tile's size in pixels. Each ship passes a HullScheme of
 * seed, colours, grime and panel rows, plus its own painter for the second plating region. All
 * variation comes from integer hashes of lattice, panel or pixel coordinates with fixed seeds, so
 * the same sizes always give the same pixels. shipTextureRecipes lists each texture with its file
 * name, size and painter.
 */
#include "content/ship_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/hull_atlas.h"
#include "content/noise3d.h"
#include "content/paint.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

// Hashes two integers and a seed into 32 bits. Unsigned multiplication wraps modulo 2^32, and the
// mixing relies on that.
uint32_t mixBits(uint32_t a, uint32_t b, uint32_t seed) {
    uint32_t h = a * 374761393u + b * 668265263u + seed * 2246822519u + 0x9e3779b9u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
// Keeps the low 24 bits and divides by 2^24. The result is a value in [0, 1) that a float holds
// exactly.
float hashFraction(uint32_t a, uint32_t b, uint32_t seed) { return (mixBits(a, b, seed) & 0xFFFFFF) / 16777216.0f; }
float fract(float x) { return x - std::floor(x); }

// Value noise whose lattice repeats every `period` steps, so a pattern built on it tiles.
float periodicNoise(float x, float y, int period, uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    auto at = [&](int i, int j) {
        // Lattice indices are wrapped into 0..period-1, and adding period makes negative indices
        // wrap too: for period 4, i = -1 gives ((-1 % 4) + 4) % 4 = 3.
        return hashFraction(static_cast<uint32_t>(((i % period) + period) % period),
                            static_cast<uint32_t>(((j % period) + period) % period), seed);
    };
    // smoothstep eases each blend so the noise has no creases along lattice lines. The corners are
    // blended along x into top and bottom, then those along y.
    float fx = smoothstep(0.0f, 1.0f, x - x0), fy = smoothstep(0.0f, 1.0f, y - y0);
    float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Octaves of periodic noise over a unit tile, the first with `period` cells across.
float tiledNoise(float x, float y, int period, int octaves, uint32_t seed) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    // Each octave doubles the lattice period along with the frequency, so every octave still
    // repeats exactly once per unit tile. Each also halves the weight. Dividing by the summed
    // weight keeps the result in 0..1; for 3 octaves the total is 1 + 0.5 + 0.25 = 1.75.
    for (int i = 0; i < octaves; ++i, period *= 2, weight *= 0.5f) {
        sum += periodicNoise(x * period, y * period, period, seed + i) * weight;
        total += weight;
    }
    return sum / total;
}

// A pixel's place in its repeating tile (0 to 1 each way, y up) and the tile's size in pixels.
struct Tile {
    float x, y;
    float width, height;
};

void paintRegion(Image& image, AtlasRect rect, const std::function<Rgb(const Tile&)>& colourAt) {
    // The tile is the region less kAtlasInset on every side. Pixels in that border still get
    // colours, wrapped round by fract from the tile's far edge.
    float w = rect.u1 - rect.u0 - 2.0f * kAtlasInset, h = rect.v1 - rect.v0 - 2.0f * kAtlasInset;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            // Pixel centres are sampled at + 0.5. v is flipped to grow upward, matching the rect's
            // v range and the y-up Tile.
            float u = (px + 0.5f) / image.width(), v = 1.0f - (py + 0.5f) / image.height();
            // Only pixels whose centre lies in [u0, u1) by [v0, v1) are written. This lets the
            // regions be painted one after another into one image.
            if (u < rect.u0 || u >= rect.u1 || v < rect.v0 || v >= rect.v1) continue;
            Tile tile{fract((u - rect.u0 - kAtlasInset) / w), fract((v - rect.v0 - kAtlasInset) / h),
                      w * image.width(), h * image.height()};
            image.at(px, py) = colourAt(tile);
        }
}

// Rows of panels of varying widths: distance to the nearest seam in pixels, which side of a
// horizontal seam the pixel is on, rivet cover and the panel's own number.
struct PanelSpot {
    float seam;
    float below;  // > 0 just under a row's upper seam (lit edge), < 0 just above its lower one
    float rivet;
    uint32_t id;
};

PanelSpot panelAt(const Tile& t, int rows, int minColumns, int maxColumns, uint32_t seed) {
    // Rows split the tile evenly in y. With 4 rows and t.y 0.6, ry is 2.4, so row 2 and fy 0.4.
    float ry = t.y * rows;
    int row = static_cast<int>(std::floor(ry));
    float fy = ry - row;
    // Each row hashes its own column count, from minColumns to maxColumns, and its own shift of
    // the column seams. The seams therefore do not line up from row to row.
    int columns = minColumns + static_cast<int>(mixBits(row, 7, seed) % (maxColumns - minColumns + 1));
    float cx = t.x * columns + hashFraction(row, 3, seed);
    int column = static_cast<int>(std::floor(cx));
    float fx = cx - column;
    // The shifted position can reach index columns at the tile's right edge. Wrapping it gives the
    // panel that crosses the edge the same id on both sides.
    column %= columns;
    float rowHeight = t.height / rows, columnWidth = t.width / columns;
    // These are pixel distances to the nearer horizontal and the nearer vertical edge of the
    // panel.
    float seamY = std::min(fy, 1.0f - fy) * rowHeight, seamX = std::min(fx, 1.0f - fx) * columnWidth;
    float pitch = 7.0f, along = fract(t.x * t.width / pitch) - 0.5f;
    float rivetDy = seamY - 3.0f, rivetDx = along * pitch;
    float rivet = clamp01(1.2f - std::sqrt(rivetDx * rivetDx + rivetDy * rivetDy));
    return {std::min(seamX, seamY), fy > 0.5f ? 1.0f : -1.0f, rivet, mixBits(row, column, seed + 1)};
}

struct HullScheme {
    uint32_t seed;
    Rgb plating, plating2, seam, stripe, stripe2, windowLight, engineHot;
    float grime;
    int rows;  // panel rows per plating tile
};

Rgb platingColour(const Tile& t, const HullScheme& s, Rgb base, int rows, uint32_t seed) {
    PanelSpot spot = panelAt(t, rows, 2, 4, seed);
    // Each panel's tone is hashed from its id, between 0.9 and 1.1 of the base colour.
    float tone = 0.9f + 0.2f * hashFraction(spot.id, 1, seed);
    Rgb colour = base * tone;
    if (hashFraction(spot.id, 2, seed) < 0.08f) colour = colour * 0.78f;  // a replaced or scorched panel
    float dirt = smoothstep(0.45f, 0.85f, tiledNoise(t.x, t.y, 4, 4, seed + 9));
    float streak = smoothstep(0.55f, 0.9f, tiledNoise(t.x, t.y * 0.25f + 0.1f, 16, 2, seed + 17));
    // With grime 0.18 and full dirt and streak, the colour is scaled by 1 - 0.18 * 1.1 = 0.802.
    colour = colour * (1.0f - s.grime * (0.7f * dirt + 0.4f * streak));
    // Reversed smoothstep edges give 1 right on a seam, under 0.6 px, falling to 0 by 2.2 px. The
    // bevel band just beyond it then lightens or darkens by up to 12%, depending on spot.below.
    float edge = smoothstep(2.2f, 0.6f, spot.seam);
    colour = mix(colour, s.seam, 0.75f * edge);
    float bevel = smoothstep(3.0f, 1.5f, spot.seam) * (1.0f - edge);
    colour = colour * (1.0f + 0.12f * bevel * spot.below);
    colour = colour * (1.0f - 0.35f * spot.rivet);
    return colour;
}

Rgb windowStrip(const Tile& t, const HullScheme& s) {
    Rgb colour = platingColour(t, s, s.plating, 2, s.seed + 30);
    // There is one window per 11 pixels of tile width, with at least one: a 256-pixel-wide tile
    // gets lround(23.3) = 23.
    int count = std::max(1, static_cast<int>(std::lround(t.width / 11.0f)));
    // Two decks of windows sit at 30% and 70% of the tile height. Whether a window is lit is
    // hashed from its index and deck (about 72% are), and whether it uses the cool light from its
    // index alone (about 15%).
    for (float rowAt : {0.3f, 0.7f}) {
        float dy = (t.y - rowAt) * t.height;
        if (std::abs(dy) < 9.0f) colour = colour * 0.7f;  // the darker frame band of a deck
        float cell = t.x * count;
        int index = static_cast<int>(std::floor(cell));
        float dx = (fract(cell) - 0.5f) * t.width / count;
        // inside is 1 within 2.6 px across and 3.6 px up or down of the window centre, fading to 0
        // a pixel further out. That makes a pane roughly 7 by 9 pixels.
        float inside = smoothstep(3.6f, 2.6f, std::abs(dx)) * smoothstep(4.6f, 3.6f, std::abs(dy));
        bool lit = hashFraction(index, rowAt > 0.5f ? 1 : 2, s.seed + 31) < 0.72f;
        bool cool = hashFraction(index, 5, s.seed + 32) < 0.15f;
        Rgb light = cool ? rgb8(170, 215, 255) : s.windowLight;
        Rgb pane = lit ? light * (0.8f + 0.2f * hashFraction(index, 9, s.seed)) : rgb8(18, 24, 34);
        colour = mix(colour, pane, inside);
        if (lit) {
            // A lit pane adds a glow outside itself. The 0.6 weight on dy makes the glow reach
            // further vertically than across.
            float halo = std::exp(-(dx * dx + dy * dy * 0.6f) / 30.0f) * (1.0f - inside);
            colour = colour + light * (0.25f * halo);
        }
    }
    return colour;
}

// Digits and a dash, 3 x 5 cells, rows from the top.
bool glyphCell(char c, int column, int row) {
    static const char* const digits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                           "101101111001001", "111100111001111", "111100111101111", "111001001010010",
                                           "111101111101111", "111101111001111"};
    // The dash inks only the middle row of the five.
    if (c == '-') return row == 2;
    if (c < '0' || c > '9') return false;
    // Cell (column, row) is the character at row * 3 + column of the digit's string, and '1' means
    // inked.
    return digits[c - '0'][row * 3 + column] == '1';
}

// Whether (x, y) pixels from the text's top-left falls on a glyph of `text` drawn with cells of `cell` pixels.
bool onText(const std::string& text, float x, float y, float cell) {
    if (x < 0.0f || y < 0.0f || y >= 5.0f * cell) return false;
    // Glyphs advance 4 cells: three inked columns and one blank. The column < 3 test keeps the gap
    // empty.
    int glyph = static_cast<int>(x / (4.0f * cell));
    if (glyph >= static_cast<int>(text.size())) return false;
    int column = static_cast<int>((x - glyph * 4.0f * cell) / cell), row = static_cast<int>(y / cell);
    return column < 3 && glyphCell(text[glyph], column, row);
}

Rgb markingStrip(const Tile& t, const HullScheme& s, const std::string& text, bool hazard) {
    Rgb colour = platingColour(t, s, s.plating, 2, s.seed + 40);
    // band is the pixel distance from the tile's middle row. Under 15 px is the stripe; from 15 to
    // 18 px is a trim line in stripe2.
    float band = std::abs(t.y - 0.5f) * t.height;
    if (band < 15.0f) {
        Rgb fill = s.stripe;
        // Hazard fill alternates every 8 pixels along the diagonal x + y, as the fraction over a
        // 16-pixel period crosses 0.5.
        if (hazard && fract((t.x * t.width + t.y * t.height) / 16.0f) < 0.5f) fill = s.stripe2;
        colour = mix(colour, fill * (0.85f + 0.15f * tiledNoise(t.x, t.y, 8, 3, s.seed + 41)), 0.92f);
    } else if (band < 18.0f) {
        colour = mix(colour, s.stripe2, 0.85f);
    }
    // The text starts 12% of the way across. Its glyphs are 5 cells of 4 px, so they span from 10
    // px above the tile's middle to 10 px below. y is flipped because glyph rows count from the
    // top.
    float tx = t.x * t.width - 0.12f * t.width, ty = (1.0f - t.y) * t.height - (0.5f * t.height - 10.0f);
    if (!hazard && onText(text, tx, ty, 4.0f)) colour = s.stripe2;
    // Hazard tiles draw their text in the seam colour instead, 60% across and 6 px from the top,
    // in 3-pixel cells.
    if (hazard && onText(text, t.x * t.width - 0.6f * t.width, (1.0f - t.y) * t.height - 6.0f, 3.0f))
        colour = s.seam;
    return colour;
}

Rgb machinery(const Tile& t, const HullScheme& s) {
    constexpr int kRows = 5;
    int row = static_cast<int>(t.y * kRows);
    float fy = t.y * kRows - row, rowHeight = t.height / kRows;
    // Each of the five horizontal bands is hashed to pipes, a grille or boxes.
    uint32_t kind = mixBits(row, 11, s.seed) % 3;
    Rgb metal = rgb8(92, 96, 102), dark = rgb8(34, 36, 40);
    float lightSide = 0.85f + 0.3f * (fy - 0.5f);
    Rgb colour = dark;
    if (kind == 0) {  // pipes
        int pipes = 2 + static_cast<int>(mixBits(row, 12, s.seed) % 2);
        float p = fract(fy * pipes) * 2.0f - 1.0f;
        // round is the height of a circle across each pipe, 1 at its middle and 0 at its edges,
        // which shades each pipe like a cylinder.
        float round = std::sqrt(std::max(0.0f, 1.0f - p * p));
        // Each pipe in the band is hashed by row and pipe index; about 30% come out copper.
        bool copper = hashFraction(row, static_cast<uint32_t>(fy * pipes), s.seed) < 0.3f;
        Rgb pipe = copper ? rgb8(150, 96, 60) : metal;
        colour = pipe * (0.35f + 0.75f * round * (0.7f + 0.3f * p * -1.0f));
        if (fract(t.x * t.width / 37.0f) < 0.07f) colour = colour * 1.35f;  // couplings
    } else if (kind == 1) {  // grille
        float slot = fract(t.x * t.width / 5.0f);
        bool frame = fy < 0.12f || fy > 0.88f;
        colour = frame ? metal * lightSide : (slot < 0.5f ? dark * 0.6f : metal * 0.8f);
    } else {  // boxes
        float cx = t.x * 6.0f;
        int box = static_cast<int>(cx);
        float fx = cx - box, w = t.width / 6.0f;
        // edge is the pixel distance to the box's nearest side, in boxes one sixth of the tile
        // wide. Under 1.5 px is a dark gap; under 3 px is a bevel shaded by lightSide.
        float edge = std::min({fx * w, (1.0f - fx) * w, fy * rowHeight, (1.0f - fy) * rowHeight});
        Rgb face = metal * (0.7f + 0.5f * hashFraction(box, row, s.seed + 13));
        colour = edge < 1.5f ? dark : face * (edge < 3.0f ? lightSide : 1.0f);
        float lx = (fx - 0.8f) * w, ly = (fy - 0.7f) * rowHeight;
        // About 30% of boxes get a lamp within about 1.6 px of the point 80% across and 70% up the
        // box. A further hash makes it red or green.
        if (hashFraction(box, row, s.seed + 14) < 0.3f && lx * lx + ly * ly < 2.5f)
            colour = hashFraction(box, row, s.seed + 15) < 0.5f ? rgb8(255, 60, 40) : rgb8(80, 255, 120);
    }
    return colour * (1.0f - 0.5f * s.grime * tiledNoise(t.x, t.y, 4, 3, s.seed + 19));
}

Rgb nozzle(const Tile& t, const HullScheme& s) {
    // r is the distance from the tile's centre, 1 at the middle of an edge. Going outward: a white
    // core fading to engineHot by 0.5, a ribbed hot ring to 0.78, a metal lip to 0.9, and dark
    // beyond.
    float x = t.x * 2.0f - 1.0f, y = t.y * 2.0f - 1.0f, r = std::sqrt(x * x + y * y);
    Rgb white{1.0f, 1.0f, 1.0f};
    if (r < 0.5f) return mix(white, s.engineHot, smoothstep(0.05f, 0.5f, r));
    if (r < 0.78f) {
        float ring = 0.75f + 0.25f * std::cos(r * 60.0f);
        return s.engineHot * ((1.0f - smoothstep(0.5f, 0.78f, r) * 0.75f) * ring);
    }
    if (r < 0.9f) return rgb8(150, 152, 158) * (0.8f + 0.2f * y);
    return rgb8(58, 60, 66);
}

Rgb glass(const Tile& t) {
    Rgb colour = mix(rgb8(10, 16, 32), rgb8(36, 54, 84), t.y);
    // A bright streak runs along the diagonal x + y = 1.1; the factor 7 sets how narrow it is.
    float streak = std::exp(-std::pow((t.x + t.y - 1.1f) * 7.0f, 2.0f));
    colour = colour + Rgb{0.45f, 0.5f, 0.55f} * streak;
    if (std::abs(t.x - 0.5f) * t.width < 1.2f || std::min(t.y, 1.0f - t.y) * t.height < 2.0f)
        colour = rgb8(70, 74, 80);  // struts
    return colour;
}

Rgb container(const Tile& t, Rgb paint, uint32_t seed) {
    // Ribs every 6 pixels along x vary the paint between 64% and 100%.
    float rib = 0.82f + 0.18f * std::cos(2.0f * kPi * t.x * t.width / 6.0f);
    Rgb colour = paint * rib;
    float rust = smoothstep(0.55f, 0.85f, tiledNoise(t.x, t.y, 4, 4, seed));
    colour = mix(colour, rgb8(96, 58, 34), 0.6f * rust);
    // This is the pixel distance to either end of the container along x.
    float edge = std::min({t.x, 1.0f - t.x}) * t.width;
    if (edge < 4.0f) colour = colour * 0.55f;  // the frame posts at the container's ends
    return colour;
}

Rgb solarCells(const Tile& t, uint32_t seed) {
    // Cells are 12 pixels square; their first 10% each way is drawn as a grid line.
    float cx = fract(t.x * t.width / 12.0f), cy = fract(t.y * t.height / 12.0f);
    bool line = cx < 0.1f || cy < 0.1f;
    float sheen = 0.8f + 0.3f * tiledNoise(t.x, t.y, 2, 2, seed);
    return line ? rgb8(150, 155, 165) : rgb8(30, 48, 110) * sheen;
}

Image paintHull(int width, int height, const HullScheme& s, const std::function<Rgb(const Tile&)>& second,
                const std::string& text, bool hazard) {
    Image image(width, height);
    // The regions are painted in turn into one image, and each call writes only pixels inside its
    // own rect.
    paintRegion(image, hullRegion(HullRegion::Plating), [&](const Tile& t) { return platingColour(t, s, s.plating, s.rows, s.seed); });
    paintRegion(image, hullRegion(HullRegion::Plating2), second);
    paintRegion(image, hullRegion(HullRegion::Windows), [&](const Tile& t) { return windowStrip(t, s); });
    paintRegion(image, hullRegion(HullRegion::Markings), [&](const Tile& t) { return markingStrip(t, s, text, hazard); });
    paintRegion(image, hullRegion(HullRegion::Machinery), [&](const Tile& t) { return machinery(t, s); });
    paintRegion(image, hullRegion(HullRegion::Engine), [&](const Tile& t) { return nozzle(t, s); });
    paintRegion(image, hullRegion(HullRegion::Glass), glass);
    return image;
}

} // namespace

Image paintFighterHull(int width, int height) {
    HullScheme s{101, rgb8(196, 200, 204), rgb8(88, 94, 104), rgb8(60, 64, 72), rgb8(190, 32, 26),
                 rgb8(235, 235, 230), rgb8(255, 214, 140), rgb8(120, 180, 255), 0.18f, 4};
    // The fighter's second plating uses the darker plating2 colour, 3 panel rows and its own seed.
    auto gunmetal = [s](const Tile& t) { return platingColour(t, s, s.plating2, 3, s.seed + 50); };
    return paintHull(width, height, s, gunmetal, "07", false);
}

Image paintFreighterHull(int width, int height) {
    HullScheme s{202, rgb8(196, 150, 70), rgb8(120, 120, 120), rgb8(52, 44, 34), rgb8(230, 180, 30),
                 rgb8(30, 28, 26), rgb8(255, 200, 120), rgb8(255, 150, 70), 0.38f, 3};
    const Rgb paints[4] = {rgb8(160, 60, 42), rgb8(52, 92, 150), rgb8(52, 128, 108), rgb8(196, 194, 184)};
    AtlasRect whole = hullRegion(HullRegion::Plating2);
    // Plating2 is given a flat painter here because it is painted over next. The four container
    // cells follow column = cell % 2, row = cell / 2, the same mapping makeFreighter uses for its
    // paint index.
    Image image = paintHull(width, height, s, [](const Tile&) { return Rgb{}; }, "4-21", true);
    for (int cell = 0; cell < 4; ++cell)
        paintRegion(image, cellOf(whole, cell % 2, cell / 2, 2, 2),
                    [&](const Tile& t) { return container(t, paints[cell], s.seed + 60 + cell); });
    return image;
}

Image paintStationHull(int width, int height) {
    HullScheme s{303, rgb8(206, 206, 200), rgb8(0, 0, 0), rgb8(70, 72, 78), rgb8(40, 90, 190),
                 rgb8(240, 240, 236), rgb8(255, 218, 150), rgb8(140, 200, 255), 0.14f, 4};
    return paintHull(width, height, s, [](const Tile& t) { return solarCells(t, 71); }, "12", false);
}

Image paintPanelDetail(int width, int height) {
    Image image(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            Tile t{(px + 0.5f) / width, 1.0f - (py + 0.5f) / height, float(width), float(height)};
            // This uses 4 rows of 1 to 3 panels with a fixed seed, so the detail map does not
            // depend on any ship's scheme.
            PanelSpot spot = panelAt(t, 4, 1, 3, 404);
            float grey = 0.6f + 0.04f * (hashFraction(spot.id, 1, 404) - 0.5f);
            grey += 0.05f * (tiledNoise(t.x, t.y, 8, 3, 405) - 0.5f);
            // Seams darken the grey by up to 0.26 near their centre line. The bevel band then adds
            // or takes 0.06 depending on the side of the seam.
            grey = grey - 0.26f * smoothstep(1.6f, 0.4f, spot.seam);
            grey += 0.06f * smoothstep(2.6f, 1.4f, spot.seam) * spot.below;
            grey -= 0.18f * spot.rivet;
            image.at(px, py) = {grey, grey, grey};
        }
    return image;
}

Image paintChromeReflection(int width, int height) {
    Image image(width, height);
    Point3 sun = normalised({0.55f, 0.42f, 0.72f});
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            // This maps the image onto -1..1 with y up; the ball of radius 1 fills the circle
            // inscribed in the image.
            float x = (px + 0.5f) / width * 2.0f - 1.0f, y = 1.0f - (py + 0.5f) / height * 2.0f;
            float d2 = x * x + y * y;
            if (d2 >= 1.0f) {  // outside the ball: never looked up, kept dark
                image.at(px, py) = rgb8(4, 5, 12);
                continue;
            }
            float nz = std::sqrt(1.0f - d2);
            // The direction a ball's point at (x, y) reflects toward the viewer.
            Point3 r{2.0f * nz * x, 2.0f * nz * y, 2.0f * nz * nz - 1.0f};
            // azimuth is the reflected direction's angle about the y axis, measured from +z.
            float azimuth = std::atan2(r.x, r.z);
            // band is a bright horizon band around r.y = 0, whose half-width wanders between 0.15
            // and 0.25 with azimuth.
            float band = std::exp(-std::pow(r.y / (0.2f + 0.05f * std::sin(3.0f * azimuth)), 2.0f));
            Rgb sky = r.y > 0.0f ? mix(rgb8(46, 60, 96), rgb8(10, 13, 28), smoothstep(0.0f, 0.9f, r.y))
                                 : mix(rgb8(70, 58, 60), rgb8(16, 14, 20), smoothstep(0.0f, -0.9f, r.y));
            Rgb colour = sky + rgb8(200, 212, 240) * (band * (0.8f + 0.2f * std::cos(2.0f * azimuth)));
            // About 1.2% of pixels off the band become stars, with brightness from 0.4 to 0.88
            // rising with the hash value.
            float star = hashFraction(px, py, 505);
            if (star < 0.012f && band < 0.3f) colour = colour + Rgb{1.0f, 1.0f, 1.0f} * (0.4f + 40.0f * star);
            float glint = std::max(0.0f, dot(r, sun));
            // Two powers of the cosine to the sun are added: 600 gives a tight hot spot and 24 a
            // broader glow.
            colour = colour + rgb8(255, 214, 160) * (std::pow(glint, 600.0f) * 2.0f + std::pow(glint, 24.0f) * 0.35f);
            image.at(px, py) = colour;
        }
    return image;
}

std::vector<TextureRecipe> shipTextureRecipes() {
    constexpr auto kModel = TextureLayout::Model;
    return {
        {"hull_fighter.jpg", 512, 512, kModel, 92, paintFighterHull},
        {"hull_freighter.jpg", 512, 512, kModel, 92, paintFreighterHull},
        {"hull_station.jpg", 512, 512, kModel, 92, paintStationHull},
        {"panels.jpg", 256, 256, kModel, 88, paintPanelDetail},
        {"chrome.jpg", 256, 256, kModel, 90, paintChromeReflection},
    };
}

} // namespace content
