#pragma once
// The demo's ships and station, modelled in the frame mesh objects are drawn in: x forward (the
// nose), y to the right, z down (a ship's top is at -z). Texture coordinates address the hull
// atlases of ship_textures.h laid out as hull_atlas.h describes; the engine and light points are
// in ship_points.h.

#include "content/sphere_mesh.h"

namespace content {

MeshData makeFighter();       // about 6 long: swept wings, canopy, twin engines
MeshData makeFreighter();     // about 24 long: cab and bridge, container spine, engine block
MeshData makeStation();       // about 60 across round z: ring, spokes, modules, docking arms
MeshData makeStationCore();   // the hub, about 14 long along z, for drawing in chrome

} // namespace content
