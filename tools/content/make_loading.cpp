// make_loading FONT LOAD.jpg GLOW.jpg: the loading picture and its glow.
//
// The picture fills a 256 x 296 quad; it is painted at two pixels per quad unit and then
// squeezed into a 512 x 512 texture (power-of-two sides suit every mipmap builder). Its edges
// fade to black: the quad sits on a black screen and repeat-wrapped filtering mixes opposite edges.

#include <cstdio>
#include <string>

#include "content/jpeg_writer.h"
#include "content/loading_art.h"

namespace {

constexpr int kTexture = 512;

bool writeTexture(const std::string& path, content::Image& painting) {
    content::fadeEdges(painting, 40.0f);
    return content::writeJpeg(path, content::resample(painting, kTexture, kTexture));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_loading FONT LOAD.jpg GLOW.jpg\n");
        return 2;
    }
    content::LoadingArt art = content::paintLoadingArt(argv[1]);
    if (!writeTexture(argv[2], art.picture) || !writeTexture(argv[3], art.glow)) {
        std::fprintf(stderr, "make_loading: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
