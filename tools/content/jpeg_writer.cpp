/*
 * Encodes an Image as a baseline RGB JPEG through libjpeg. Each row is converted to 8-bit bytes
 * with channelByte and passed to the encoder one scanline at a time.
 */
#include "content/jpeg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace content {

// The result is false if the file cannot be opened or if a stdio error or close failure occurs.
// libjpeg's standard error manager ends the process on a fatal encoder error instead of returning.
bool writeJpeg(const std::string& path, const Image& image, int quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // libjpeg requires in_color_space to be set before jpeg_set_defaults, because the defaults are
    // chosen from it.
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation table entries to the baseline range.
    jpeg_set_quality(&info, quality, TRUE);
    // Standard tables only: plain baseline output any decoder takes.
    info.optimize_coding = FALSE;
    jpeg_start_compress(&info, TRUE);

    // One row buffer is reused for every scanline, three bytes per pixel in R, G, B order,
    // matching input_components.
    std::vector<unsigned char> row(static_cast<std::size_t>(image.width()) * 3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb& p = image.at(x, y);
            row[x * 3] = channelByte(p.r);
            row[x * 3 + 1] = channelByte(p.g);
            row[x * 3 + 2] = channelByte(p.b);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The stream's error flag is read before fclose, because the stream cannot be queried once it
    // is closed.
    bool written = std::ferror(file) == 0;
    return std::fclose(file) == 0 && written;
}

} // namespace content
