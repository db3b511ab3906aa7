// make_preview FONT PICTURE.h PICTURE.ppm: the preview's 155 x 115 picture, a landscape cut from
// the loading artwork around the title and the planet's limb, as a C++ header the program compiles
// in and as a binary PPM the tests compare the screen with.

#include <cstdio>
#include <string>
#include <vector>

#include "content/loading_art.h"

namespace {

constexpr int kWidth = 155;
constexpr int kHeight = 115;
// The cut, in art pixels: the preview's proportions, title above, the sun's glare on the limb below.
constexpr int kCutX = 20, kCutY = 100, kCutWidth = 472, kCutHeight = 350;

std::vector<unsigned char> rgbBytes(const content::Image& image) {
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(image.width()) * image.height() * 3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const content::Rgb& p = image.at(x, y);
            bytes.push_back(content::channelByte(p.r));
            bytes.push_back(content::channelByte(p.g));
            bytes.push_back(content::channelByte(p.b));
        }
    return bytes;
}

bool writeHeader(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fprintf(file,
                 "#pragma once\n"
                 "// Made by make_preview from the loading artwork: the preview's picture, rows from the top,\n"
                 "// three bytes (red, green, blue) per pixel.\n"
                 "constexpr int previewPictureWidth = %d;\n"
                 "constexpr int previewPictureHeight = %d;\n"
                 "constexpr unsigned char previewPictureRgb[%zu] = {",
                 kWidth, kHeight, bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        std::fprintf(file, "%s%u,", i % 24 == 0 ? "\n" : "", bytes[i]);
    std::fprintf(file, "\n};\n");
    return std::fclose(file) == 0;
}

bool writePpm(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", kWidth, kHeight);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_preview FONT PICTURE.h PICTURE.ppm\n");
        return 2;
    }
    const content::Image art = content::paintLoadingPicture(argv[1]);
    const content::Image part = content::crop(art, kCutX, kCutY, kCutWidth, kCutHeight);
    const std::vector<unsigned char> bytes = rgbBytes(content::resample(part, kWidth, kHeight));
    if (!writeHeader(argv[2], bytes) || !writePpm(argv[3], bytes)) {
        std::fprintf(stderr, "make_preview: cannot write the picture\n");
        return 1;
    }
    return 0;
}
