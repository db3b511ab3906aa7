#pragma once
// Unit spheres in the program's mesh file format.

#include "common/mesh_file_writer.h"

namespace content {

using meshfile::MeshData;
using meshfile::serializeMesh;

enum class Facing { Outward, Inward };

// A unit sphere about the y axis: u runs once around, v from the south pole (0) to the north (1).
// Outward: wound counter-clockwise seen from outside, normals out, pictures read unmirrored from
// outside. Inward (for sky domes): the same seen from inside.
MeshData makeSphere(int slices, int stacks, Facing facing);

} // namespace content
