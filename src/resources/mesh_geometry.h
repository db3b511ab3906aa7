#pragma once
// Binary mesh files (resources/mesh_data.h) compiled into OpenGL display lists.
#include <GL/gl.h>

#include "resources/mesh_data.h"

// A slot holding the display list of one loaded file; 0 draws nothing.
struct MeshGeometry {
    GLuint displayList = 0;
    float radius = 0.0f;  // boundingRadius of the file, so that drawers can skip unseen copies
};

// The program-wide slots the object-file reader loads into.
extern MeshGeometry envGeometry;      // "meshes\env.dat"
extern MeshGeometry sphereGeometry;   // "meshes\sphere.dat"
extern MeshGeometry currentGeometry;  // the last "geometry" line read

// Compiles the triangles into display list `list` (texture coordinates to both units when
// multitexture is supported).
void compileMesh(GLuint list, const MeshData& mesh);

// "Load mesh <fileName> ..." and "done". Stores the new list in holder; a missing file gives an
// empty list. Returns false only when no list name was available (holder is then unchanged).
bool loadGeometry(MeshGeometry& holder, const char* fileName);
