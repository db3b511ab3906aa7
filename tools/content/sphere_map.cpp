/*
 * Builds and reads equirectangular sphere maps through SphereGrid. The grid precomputes the sine
 * and cosine of each column's longitude, and each row's ring radius and height, so a pixel's
 * direction costs two multiplies. Painting and field sampling call a function on every pixel's
 * direction. Upsampling, cap visits, relief shading and area quantiles build the same grid, so
 * they agree on where each pixel points. Rows are spaced over height - 1, so a height of at least
 * 2 is needed.
 */
#include "content/sphere_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/paint.h"

namespace content {

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

SphereGrid::SphereGrid(int width, int height)
    : width_(width), height_(height), columnSin_(width), columnCos_(width), rowRing_(height), rowY_(height) {
    for (int x = 0; x < width; ++x) {
        // With width 2048, column 512 points along +x, and the last column stops one step short of
        // wrapping to column 0.
        double angle = 2.0 * kPi * x / width;
        columnSin_[x] = std::sin(angle);
        columnCos_[x] = std::cos(angle);
    }
    for (int y = 0; y < height; ++y) {
        double polar = kPi * y / (height - 1);
        // Exact poles, so every pixel of a pole row is the same point.
        bool pole = y == 0 || y == height - 1;
        rowRing_[y] = pole ? 0.0 : std::sin(polar);
        rowY_[y] = y == 0 ? 1.0 : y == height - 1 ? -1.0 : std::cos(polar);
    }
}

Point3 SphereGrid::direction(int x, int y) const {
    return {static_cast<float>(rowRing_[y] * columnSin_[x]), static_cast<float>(rowY_[y]),
            static_cast<float>(rowRing_[y] * columnCos_[x])};
}

void SphereGrid::locate(Point3 direction, double& column, double& row) const {
    double polar = std::acos(std::clamp(static_cast<double>(direction.y), -1.0, 1.0));
    // atan2(x, z) makes +z longitude 0 and +x a quarter turn, matching direction(). The result is
    // folded into [0, 1), so columns are never negative.
    double u = std::atan2(direction.x, direction.z) / (2.0 * kPi);
    if (u < 0.0) u += 1.0;
    column = u * width_;
    row = polar / kPi * (height_ - 1);
}

Image paintSphereMap(int width, int height, const std::function<Rgb(Point3)>& colourAt) {
    SphereGrid grid(width, height);
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.at(x, y) = colourAt(grid.direction(x, y));
    return image;
}

Mask sampleSphereField(int width, int height, const std::function<float(Point3)>& valueAt) {
    SphereGrid grid(width, height);
    Mask field(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) field.at(x, y) = valueAt(grid.direction(x, y));
    return field;
}

Mask upsampleSphereField(const Mask& field, int width, int height) {
    Mask result(width, height);
    // Columns divide by the full width because they wrap; rows divide by height - 1 so pole rows
    // land on pole rows. From 1024 x 512 to 2048 x 1024, x = 2047 reads column 1023.5, blending
    // column 1023 with column 0. y = 1023 reads row 511 exactly.
    double across = static_cast<double>(field.width()) / width;
    double down = static_cast<double>(field.height() - 1) / (height - 1);
    for (int y = 0; y < height; ++y) {
        double row = y * down;
        // Capped at the second-to-last row so r0 + 1 stays inside; the last output row then gets
        // fy = 1.
        int r0 = std::min(static_cast<int>(row), field.height() - 2);
        float fy = static_cast<float>(row - r0);
        for (int x = 0; x < width; ++x) {
            double column = x * across;
            int c0 = static_cast<int>(column), c1 = (c0 + 1) % field.width();
            float fx = static_cast<float>(column - c0);
            float top = field.at(c0, r0) + (field.at(c1, r0) - field.at(c0, r0)) * fx;
            float bottom = field.at(c0, r0 + 1) + (field.at(c1, r0 + 1) - field.at(c0, r0 + 1)) * fx;
            result.at(x, y) = top + (bottom - top) * fy;
        }
    }
    return result;
}

void visitSphereCap(const SphereGrid& grid, Point3 centre, float radius,
                    const std::function<void(int, int, float)>& visit) {
    int width = grid.width(), height = grid.height();
    double column, row;
    grid.locate(centre, column, row);
    double polar = row / (height - 1) * kPi;
    double rowsPerRadian = (height - 1) / kPi;
    int firstRow = std::max(0, static_cast<int>(std::ceil((polar - radius) * rowsPerRadian)));
    int lastRow = std::min(height - 1, static_cast<int>(std::floor((polar + radius) * rowsPerRadian)));
    bool holdsPole = polar - radius <= 0.0 || polar + radius >= kPi;
    int firstColumn = 0, columns = width;
    if (!holdsPole) {
        // sin(radius) / sin(polar) is the sine of the cap's half-width in longitude. It is capped
        // at 1 where the cap is wide for its latitude, giving a quarter turn each way.
        double reach = std::asin(std::min(1.0, std::sin(static_cast<double>(radius)) / std::sin(polar)));
        double span = reach / (2.0 * kPi) * width;
        firstColumn = static_cast<int>(std::floor(column - span));
        columns = std::min(width, static_cast<int>(std::ceil(column + span)) - firstColumn + 1);
    }
    for (int y = firstRow; y <= lastRow; ++y)
        for (int i = 0; i < columns; ++i) {
            int x = ((firstColumn + i) % width + width) % width;
            Point3 d = grid.direction(x, y) - centre;
            // The chord between two unit vectors is 2 sin(angle / 2), so a chord of 1 gives π/3.
            // The min keeps rounding from pushing the asin argument past 1.
            float angle = 2.0f * std::asin(std::min(1.0f, 0.5f * std::sqrt(dot(d, d))));
            if (angle <= radius) visit(x, y, angle);
        }
}

Mask reliefShading(const Mask& height, float relief) {
    int width = height.width(), rows = height.height();
    SphereGrid grid(width, rows);
    const float stepAround = static_cast<float>(2.0 * kPi / width);
    const float stepDown = static_cast<float>(kPi / (rows - 1));
    // Sun from the north-west, 35 degrees above the horizon. Round a pole "west" turns with the
    // longitude, so the sun's westward part fades there and only the northward part is left,
    // which is symmetric about the pole; the pole rows themselves are left unshaded.
    const float elevation = 0.61f;
    Mask shade(width, rows);
    for (int y = 0; y < rows; ++y) {
        float sinLatitude = grid.sinLatitude(y);
        // The east step shrinks with cos latitude; the 0.02 floor keeps pole rows from dividing by
        // zero.
        float cosLatitude = std::max(0.02f, std::sqrt(std::max(0.0f, 1.0f - sinLatitude * sinLatitude)));
        float westward = 0.6f * (1.0f - smoothstep(0.96f, 0.999f, std::abs(sinLatitude)));
        // The light is built in a local east, north, up frame. Dividing by light.z below makes
        // flat ground, whose normal is (0, 0, 1), come out at exactly 1.
        Point3 light = normalised({-westward, 0.8f, 0.0f}) * std::cos(elevation);
        light.z = std::sin(elevation);
        // fade stays 1 until |sin latitude| passes 0.999 and is 0 on the pole rows, so shade there
        // is exactly 1.
        float fade = 1.0f - smoothstep(0.999f, 0.99995f, std::abs(sinLatitude));
        int up = std::max(0, y - 1), down = std::min(rows - 1, y + 1);
        for (int x = 0; x < width; ++x) {
            float east = (height.at((x + 1) % width, y) - height.at((x + width - 1) % width, y)) /
                         (2.0f * stepAround * cosLatitude);
            // On a pole row, up or down is clamped to the row itself, so the difference is
            // one-sided over a single step.
            float north = (height.at(x, up) - height.at(x, down)) / ((down - up) * stepDown);
            Point3 normal = normalised({-east * relief, -north * relief, 1.0f});
            // Bounded, so steep slopes darken without turning black.
            float lit = std::clamp(dot(normal, light) / light.z, 0.45f, 1.4f);
            shade.at(x, y) = 1.0f + (lit - 1.0f) * fade;
        }
    }
    return shade;
}

float areaQuantile(const Mask& field, float fraction) {
    SphereGrid grid(field.width(), field.height());
    std::vector<std::pair<float, float>> samples;
    samples.reserve(static_cast<std::size_t>(field.width()) * field.height());
    double total = 0.0;
    for (int y = 0; y < field.height(); ++y) {
        float s = grid.sinLatitude(y);
        // A pole row is one point: it weighs as a sliver of half a row's height.
        float area = std::max(std::sqrt(std::max(0.0f, 1.0f - s * s)), 0.5f / field.height());
        for (int x = 0; x < field.width(); ++x) {
            samples.emplace_back(field.at(x, y), area);
            total += area;
        }
    }
    // Pairs sort by value first, so the running area climbs from the lowest value. Fraction 0.7
    // returns the value below which about 70% of the area lies, and fraction 0 returns the
    // smallest value.
    std::sort(samples.begin(), samples.end());
    double wanted = total * fraction, sum = 0.0;
    for (const auto& [value, area] : samples) {
        sum += area;
        if (sum >= wanted) return value;
    }
    // Reached when rounding leaves sum just short of the target or fraction exceeds 1; an empty
    // field gives 0.
    return samples.empty() ? 0.0f : samples.back().first;
}

} // namespace content
