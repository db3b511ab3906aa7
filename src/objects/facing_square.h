#pragma once
// A textured square turned toward the viewer: its corners along the viewer's right and up
// directions, read from the current modelview matrix, drawn as one triangle strip.
#include "core/vec3.h"

struct ViewerAxes {
    Vec3 right;
    Vec3 up;
};

// The modelview's first two rows: the viewer's right and up in the current object coordinates.
ViewerAxes viewerAxes();

struct SquareCorners {
    Vec3 corner[4];  // -r-u, r-u, u-r, r+u, each times the half side
};

SquareCorners squareCorners(const ViewerAxes& axes, float half);

// Texture coordinates (0, 0), (1, 0), (0, 1), (1, 1) in corner order.
void drawSquare(const SquareCorners& square);

// The square turned by degrees about axis, as glRotatef would turn it.
SquareCorners turnedSquare(const SquareCorners& square, const Vec3& axis, float degrees);

// The same square around centre as the two triangles of that strip, inside a GL_TRIANGLES batch
// the caller has begun.
void addSquareTriangles(const SquareCorners& square, const Vec3& centre);
