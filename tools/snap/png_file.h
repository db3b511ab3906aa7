#pragma once
// 8-bit RGB and RGBA pictures as PNG files (zlib-compressed, no filtering).
#include <cstdint>
#include <string>
#include <vector>

// rgb holds width x height pixels, three bytes each, rows from the top. False when the file
// cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

// The same with four bytes a pixel, the last one the opacity (not premultiplied).
bool writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
