/*
 * Maps each hull region to its fixed rectangle in the shared atlas, in texture space with v up,
 * and cuts any rectangle into a grid of equal cells counted from its top-left corner.
 */
#include "content/hull_atlas.h"

namespace content {

// The rectangles are written as left, bottom, right, top. They tile the unit square with no
// overlap: plating fills v 0.5 to 1, the two strips fill 0.25 to 0.5, and the three small regions
// share the bottom quarter.
AtlasRect hullRegion(HullRegion region) {
    switch (region) {
    case HullRegion::Plating: return {0.0f, 0.5f, 0.5f, 1.0f};
    case HullRegion::Plating2: return {0.5f, 0.5f, 1.0f, 1.0f};
    case HullRegion::Windows: return {0.0f, 0.25f, 0.5f, 0.5f};
    case HullRegion::Markings: return {0.5f, 0.25f, 1.0f, 0.5f};
    case HullRegion::Machinery: return {0.0f, 0.0f, 0.5f, 0.25f};
    case HullRegion::Engine: return {0.5f, 0.0f, 0.75f, 0.25f};
    case HullRegion::Glass: return {0.75f, 0.0f, 1.0f, 0.25f};
    }
    return {};
}

// Row 0 is measured down from v1 because v runs upward. For example, Plating cut 2 x 2 at column
// 1, row 0 gives w = h = 0.25 and the rectangle {0.25, 0.75, 0.5, 1.0}.
AtlasRect cellOf(AtlasRect rect, int column, int row, int columns, int rows) {
    float w = (rect.u1 - rect.u0) / columns, h = (rect.v1 - rect.v0) / rows;
    return {rect.u0 + w * column, rect.v1 - h * (row + 1), rect.u0 + w * (column + 1), rect.v1 - h * row};
}

} // namespace content
