/*
 * Holds the pixel storage behind Image and Mask and the operations that combine them. A Mask is a
 * coverage map, usually blurred first, that addMasked adds onto an Image as colour. crop, resample
 * and channelByte turn a finished picture into its output size and bytes. Each lookup through add
 * or sample treats points outside the map as absent, so callers can reach past the borders freely.
 */
#include "content/image.h"

#include <algorithm>
#include <cmath>

namespace content {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

// Out-of-range points are dropped silently. Splats whose footprint crosses the border can
// therefore be drawn without clipping.
void Image::add(int x, int y, Rgb colour, float weight) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Rgb& p = at(x, y);
    p.r += colour.r * weight;
    p.g += colour.g * weight;
    p.b += colour.b * weight;
}

// The values start at zero, so a new mask covers nothing until something is drawn into it.
Mask::Mask(int width, int height)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height, 0.0f) {}

float Mask::sample(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
    return at(x, y);
}

namespace {

// The radius is ceil(3 sigma), with a minimum of 1, and the weights are scaled to sum to 1. For
// example, sigma 6 gives radius 18 and 37 taps.
std::vector<float> gaussianKernel(float sigma) {
    int radius = std::max(1, static_cast<int>(std::ceil(sigma * 3.0f)));
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0.0f;
    for (int i = -radius; i <= radius; ++i) {
        kernel[i + radius] = std::exp(-0.5f * i * i / (sigma * sigma));
        sum += kernel[i + radius];
    }
    for (float& k : kernel) k /= sum;
    return kernel;
}

} // namespace

// The filter runs as two one-dimensional passes, rows first and then columns, which costs 2 x 37
// taps per pixel instead of 37 x 37 at sigma 6. Because sample returns zero beyond the map,
// coverage near the borders loses weight and fades.
Mask gaussianBlur(const Mask& source, float sigma) {
    std::vector<float> kernel = gaussianKernel(sigma);
    int radius = static_cast<int>(kernel.size() / 2);
    Mask across(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            float sum = 0.0f;
            for (int i = -radius; i <= radius; ++i) sum += kernel[i + radius] * source.sample(x + i, y);
            across.at(x, y) = sum;
        }
    Mask result(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            float sum = 0.0f;
            for (int i = -radius; i <= radius; ++i) sum += kernel[i + radius] * across.sample(x, y + i);
            result.at(x, y) = sum;
        }
    return result;
}

// mask.sample returns zero beyond the mask, so a smaller mask leaves the rest of the picture
// unchanged.
void addMasked(Image& image, const Mask& mask, Rgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.add(x, y, colour, mask.sample(x, y));
}

namespace {

// Weight of source cell [i, i + 1) inside the interval [from, to).
float overlap(int i, double from, double to) {
    // For example, cell i = 2 with from 1.5 and to 3.0 gives min(3, 3) - max(2, 1.5) = 1, a full
    // cell. Cell i = 1 gives 0.5.
    return static_cast<float>(std::max(0.0, std::min<double>(i + 1, to) - std::max<double>(i, from)));
}

} // namespace

// Pixels that fall outside the source are never written, so they keep the zero Rgb set by the
// Image constructor.
Image crop(const Image& source, int left, int top, int width, int height) {
    Image result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sx = left + x, sy = top + y;
            if (sx >= 0 && sy >= 0 && sx < source.width() && sy < source.height()) result.at(x, y) = source.at(sx, sy);
        }
    return result;
}

// Values are clamped before scaling, so overbright additive light saturates at 255. For example,
// 0.5 maps to 127.5 and lround rounds it to 128.
unsigned char channelByte(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The same code handles both shrinking and enlarging. For example, going from 512 to 200 wide
// gives sx = 2.56, so target x = 0 covers [0, 2.56): cells 0 and 1 count fully and cell 2 counts
// 0.56, then the sum is divided by the total weight 2.56.
Image resample(const Image& source, int width, int height) {
    Image result(width, height);
    double sx = static_cast<double>(source.width()) / width;
    double sy = static_cast<double>(source.height()) / height;
    for (int y = 0; y < height; ++y) {
        double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < width; ++x) {
            double x0 = x * sx, x1 = (x + 1) * sx;
            Rgb sum;
            float total = 0.0f;
            // Each loop stops at the source edge, so rounding in the last target pixel cannot read
            // past the source.
            for (int j = static_cast<int>(y0); j < std::min<int>(source.height(), static_cast<int>(std::ceil(y1))); ++j)
                for (int i = static_cast<int>(x0); i < std::min<int>(source.width(), static_cast<int>(std::ceil(x1))); ++i) {
                    float w = overlap(i, x0, x1) * overlap(j, y0, y1);
                    const Rgb& p = source.at(i, j);
                    sum.r += p.r * w;
                    sum.g += p.g * w;
                    sum.b += p.b * w;
                    total += w;
                }
            // Dividing by the summed weight keeps the average correct even when the covered area
            // is clipped at the edge.
            if (total > 0.0f) result.at(x, y) = {sum.r / total, sum.g / total, sum.b / total};
        }
    }
    return result;
}

} // namespace content
