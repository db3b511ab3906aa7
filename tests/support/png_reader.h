#pragma once
// PNG files read back for checks: 8-bit RGB or RGBA pictures without filtering or interlace, the
// kind vantrelle-snap and the icon generator write; anything else is reported as not ok.
#include <cstdint>
#include <string>
#include <vector>

struct PngPicture {
    bool ok = false;       // signature, chunks, header and pixel data all as expected
    bool crcsOk = false;   // every chunk's CRC matches
    std::vector<std::string> chunkOrder;
    std::vector<uint8_t> header;  // the IHDR chunk's data
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 3;     // 4 with an opacity after the colour
    std::vector<uint8_t> rgb;  // the samples, rows from the top

    const uint8_t* pixel(uint32_t x, uint32_t y) const { return &rgb[(size_t(y) * width + x) * channels]; }
};

PngPicture readPng(const std::string& path);
