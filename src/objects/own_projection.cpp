/*
 * Replaces the projection with a frustum scaled by fov and restores it afterwards; pops must match
 * pushes, and both leave modelview current.
 */
#include "objects/own_projection.h"

#include "core/display_geometry.h"

#include <GL/gl.h>

void pushOwnProjection(float fov)
{
    const float halfWidth = frustumHalfWidth * fov;
    const float halfHeight = frustumHalfHeight * fov;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glFrustum(-halfWidth, halfWidth, -halfHeight, halfHeight, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
}

void popOwnProjection()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
