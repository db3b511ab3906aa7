#pragma once
// Object files: a kind line, then that kind's block; "geometry" lines between blocks load the
// mesh the following mesh blocks draw; "ENDWORLD" (or the end of the data) ends the file.
#include "objects/object_list.h"

#include <cstdint>

enum class ObjectKind : uint8_t {
    None = 0,
    Sphere = 1,
    Billboard = 2,
    Flare = 3,
    Flame = 4,
    Mesh = 5,
    ParticleSystem = 6,
    Geometry = 7,
    Dir = 8,
    EndWorld = 255,
};

ObjectKind classifyObjectLine(const char* line);

// Loads "meshes\env.dat" and "meshes\sphere.dat" into their slots, then appends every object of
// fileName to list in file order, reporting loading progress after each object or geometry line.
void readObjectFile(ObjectList& list, const char* fileName);

// Every object read into dynamicObjects can be animated and shown by the scene scripts.
extern ObjectList dynamicObjects;
