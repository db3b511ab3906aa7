#pragma once
// Equirectangular maps laid as the unit sphere mesh reads them: u runs once around from column 0
// (u = 0) to the last column (u = (width - 1) / width), so the first and last columns are
// neighbours; rows run from the north pole (row 0, v = 1) to the south pole (last row, v = 0),
// and each pole row is that one pole point. Directions follow the mesh: y is the pole axis and
// u = 0 points along +z.

#include <functional>
#include <vector>

#include "content/image.h"
#include "content/noise3d.h"

namespace content {

class SphereGrid {
public:
    SphereGrid(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Point3 direction(int x, int y) const;
    // Sine of the latitude: +1 at the north pole row, -1 at the south pole row.
    float sinLatitude(int y) const { return static_cast<float>(rowY_[y]); }
    // Fractional column and row of a direction (columns wrap, rows do not).
    void locate(Point3 direction, double& column, double& row) const;

private:
    int width_, height_;
    std::vector<double> columnSin_, columnCos_, rowRing_, rowY_;
};

// Every pixel coloured by its direction.
Image paintSphereMap(int width, int height, const std::function<Rgb(Point3)>& colourAt);
// A scalar field sampled on every pixel's direction.
Mask sampleSphereField(int width, int height, const std::function<float(Point3)>& valueAt);

// A smooth field sampled on a coarser map, brought to a finer one by bilinear filtering that
// wraps round in u; pole rows stay pole rows.
Mask upsampleSphereField(const Mask& field, int width, int height);

// Calls visit(x, y, angle) for every pixel whose direction lies within `radius` radians of
// `centre` (a unit vector), angle being the angular distance. Caps that hold a pole cover whole
// rows there, so a pole row is always visited whole or not at all.
void visitSphereCap(const SphereGrid& grid, Point3 centre, float radius,
                    const std::function<void(int, int, float)>& visit);

// Brightness factors (1 on flat ground) from a height field lit from the map's upper left at a
// low sun; heights are in sphere radii times `relief`. The shading fades out near the poles,
// where east and west have no meaning, so the pole rows stay uniform.
Mask reliefShading(const Mask& height, float relief);

// The value at a fraction (0 to 1) of the map's area, weighting rows by their area: sets levels
// such as the sea's from the share of the surface they should cover.
float areaQuantile(const Mask& field, float fraction);

} // namespace content
