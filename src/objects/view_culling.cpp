#include "objects/view_culling.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// Column-major, as OpenGL returns them: element (row, column) is m[column * 4 + row].
float at(const GLfloat* m, int row, int column) { return m[column * 4 + row]; }

float columnLength(const GLfloat* m, int column)
{
    return std::sqrt(at(m, 0, column) * at(m, 0, column) + at(m, 1, column) * at(m, 1, column) +
                     at(m, 2, column) * at(m, 2, column));
}

}  // namespace

bool outsideView(float radius)
{
    GLfloat modelview[16];
    GLfloat projection[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // The model origin and the radius in eye space.
    const float centre[3] = {at(modelview, 0, 3), at(modelview, 1, 3), at(modelview, 2, 3)};
    const float scale = std::max({columnLength(modelview, 0), columnLength(modelview, 1), columnLength(modelview, 2)});
    const float eyeRadius = radius * scale;
    if (!std::isfinite(eyeRadius))
        return false;
    // The six clip planes are the last row of the projection plus or minus each of the others.
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            float plane[4];
            for (int column = 0; column < 4; ++column)
                plane[column] = at(projection, 3, column) + sign * at(projection, row, column);
            const float normal = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            const float distance = plane[0] * centre[0] + plane[1] * centre[1] + plane[2] * centre[2] + plane[3];
            if (normal > 0.0f && distance < -eyeRadius * normal)
                return true;
        }
    return false;
}
