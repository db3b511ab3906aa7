#pragma once
// The layout every hull atlas shares, so one model kit serves the three ships' pictures: plating
// on the top half, a window strip and a marking strip below it, machinery, an engine nozzle disc
// and cockpit glass along the bottom. Regions are given in texture space (v up).

#include "content/mesh_kit.h"

namespace content {

enum class HullRegion {
    Plating,    // 256 x 256: the main hull panels
    Plating2,   // 256 x 256: a second finish (gunmetal, cargo containers, solar cells)
    Windows,    // 256 x 128: panels with rows of small lit windows
    Markings,   // 256 x 128: panels crossed by a coloured band
    Machinery,  // 256 x 128: pipes, grilles and boxes
    Engine,     // 128 x 128: a nozzle seen from behind, glowing, for fitting onto a disc
    Glass,      // 128 x 128: dark canopy glass with a highlight
};

AtlasRect hullRegion(HullRegion region);

// Cell (column, row) of a rectangle cut into columns x rows equal cells, row 0 at the top.
AtlasRect cellOf(AtlasRect rect, int column, int row, int columns, int rows);

} // namespace content
