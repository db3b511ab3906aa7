#pragma once
// An OBJ model turned into the arrays of a mesh file. Corners without a normal get the smooth
// normal of their position (the average of the faces round it, each weighed by its area); corners without a
// texture coordinate get a planar layout: each position projected onto the two axes along which
// the model is largest, scaled to 0..1 over the bounding box.
#include "common/mesh_file_writer.h"
#include "obj_reader.h"

meshfile::MeshData buildMesh(const ObjModel& model);
