// make_dialog_picture FONT PICTURE.png: the configuration dialog's 263 x 166 picture.
//
// A landscape band of the loading picture, from above the title down to the sunrise, so the dialog
// shows the same scene as the loading screen.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "content/loading_art.h"
#include "png_file.h"

namespace {

constexpr int kWidth = 263;
constexpr int kHeight = 166;

// The band keeps the picture's proportions at the painting's full width and ends a little below
// the sunrise.
constexpr int kBandHeight = content::kLoadingArtWidth * kHeight / kWidth;
constexpr int kBandTop = content::kLoadingSunriseRow + 30 - kBandHeight;

std::vector<uint8_t> rgbBytes(const content::Image& image) {
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(image.width()) * image.height() * 3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const content::Rgb& p = image.at(x, y);
            for (float channel : {p.r, p.g, p.b})
                bytes.push_back(static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)));
        }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_dialog_picture FONT PICTURE.png\n");
        return 2;
    }
    content::Image band = content::crop(content::paintLoadingPicture(argv[1]), 0, kBandTop,
                                        content::kLoadingArtWidth, kBandHeight);
    content::Image picture = content::resample(band, kWidth, kHeight);
    if (!writePng(argv[2], kWidth, kHeight, rgbBytes(picture))) {
        std::fprintf(stderr, "make_dialog_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
