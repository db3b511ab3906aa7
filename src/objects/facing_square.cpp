/*
 * Builds and draws a square that faces the viewer. viewerAxes reads right and up from the current
 * modelview, and squareCorners scales them into four corners around the origin. The corners are
 * then drawn on their own as a strip, or moved to a centre and added to a triangle batch,
 * optionally turned first.
 */
#include "objects/facing_square.h"

#include "core/math_ops.h"

#include <GL/gl.h>

ViewerAxes viewerAxes()
{
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // GL's array is column-major, so elements 0, 4, 8 and 1, 5, 9 are the matrix's first two rows.
    return {{m[0], m[4], m[8]}, {m[1], m[5], m[9]}};
}

SquareCorners squareCorners(const ViewerAxes& axes, float half)
{
    const Vec3& r = axes.right;
    const Vec3& u = axes.up;
    // For example, half 2 with right (1,0,0) and up (0,1,0) gives (-2,-2,0), (2,-2,0), (-2,2,0),
    // (2,2,0).
    return {{half * (-r - u), half * (r - u), half * (u - r), half * (r + u)}};
}

namespace {

constexpr float texture[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

}  // namespace

void drawSquare(const SquareCorners& square)
{
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(texture[i][0], texture[i][1]);
        glVertex3f(square.corner[i].x, square.corner[i].y, square.corner[i].z);
    }
    glEnd();
}

void addSquareTriangles(const SquareCorners& square, const Vec3& centre)
{
    // The strip's triangles 0 1 2 and 2 1 3, wound as the strip draws them.
    static constexpr int order[6] = {0, 1, 2, 2, 1, 3};
    // Each corner keeps the texture coordinate it has in the strip, so batched squares map the
    // texture the same way.
    for (int i : order) {
        const Vec3 corner = centre + square.corner[i];
        glTexCoord2f(texture[i][0], texture[i][1]);
        glVertex3f(corner.x, corner.y, corner.z);
    }
}

SquareCorners turnedSquare(const SquareCorners& square, const Vec3& axis, float degrees)
{
    // rotateAboutPoint turns against glRotatef's sense.
    SquareCorners turned = square;
    for (Vec3& corner : turned.corner)
        rotateAboutPoint(corner, axis, {0, 0, 0}, -degrees);
    return turned;
}
