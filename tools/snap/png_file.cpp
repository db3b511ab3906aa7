/*
 * Builds a whole PNG in memory and writes it with a single fwrite. The file holds the signature,
 * IHDR, one IDAT with every row deflated after a zero filter byte, then IEND. writePng and
 * writePngRgba differ only in the channel count, which selects colour type 2 or 6. Sizes are
 * checked first, so a buffer of the wrong length creates no file.
 */
#include "png_file.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

namespace {

// Writes the most significant byte first, as PNG stores its integers: 0x00000500 becomes 00 00 05
// 00.
void putBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// Length, type, data and the CRC over type and data.
void putChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    putBigEndian(out, uint32_t(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and data bytes but not the length, so it starts at typeStart.
    const uLong crc = crc32(0L, out.data() + typeStart, uInt(out.size() - typeStart));
    putBigEndian(out, uint32_t(crc));
}

std::vector<uint8_t> header(int width, int height, int channels)
{
    const uint8_t colourType = channels == 4 ? 6 : 2;  // RGBA or RGB
    std::vector<uint8_t> data;
    putBigEndian(data, uint32_t(width));
    putBigEndian(data, uint32_t(height));
    data.insert(data.end(), {8, colourType, 0, 0, 0});  // 8 bits a sample, deflate, no filter, no interlace
    return data;
}

// Every row after a filter byte of 0, deflated.
bool compressedRows(int width, int height, int channels, const std::vector<uint8_t>& rgb, std::vector<uint8_t>& out)
{
    const size_t rowBytes = size_t(width) * size_t(channels);
    std::vector<uint8_t> raw;
    // Each row takes one filter byte plus its pixel bytes: 1280x720 RGB needs 3841 x 720 bytes.
    raw.reserve((rowBytes + 1) * size_t(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb.begin() + long(y * rowBytes), rgb.begin() + long((y + 1) * rowBytes));
    }
    // compressBound is the worst-case output size, so compress2 cannot run out of room. compress2
    // sets size to the real length, which then trims out. Level 6 is zlib's usual default.
    uLongf size = compressBound(uLong(raw.size()));
    out.resize(size);
    if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), 6) != Z_OK)
        return false;
    out.resize(size);
    return true;
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

bool writePixels(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels)
{
    // Rejects non-positive sizes, and any buffer whose length is not exactly
    // width*height*channels, before anything is compressed or opened.
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height) * size_t(channels))
        return false;
    std::vector<uint8_t> rows;
    if (!compressedRows(width, height, channels, pixels, rows))
        return false;
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(png, "IHDR", header(width, height, channels));
    putChunk(png, "IDAT", rows);
    putChunk(png, "IEND", {});
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
    // The file is closed even when fwrite fell short. A failed fclose, which can report a delayed
    // write error, also makes the result false.
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb)
{
    return writePixels(path, width, height, 3, rgb);
}

bool writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba)
{
    return writePixels(path, width, height, 4, rgba);
}
