/*
 * Switches GL between the 3D scene and flat overlay drawing. Each begin must be paired with its
 * own end, because the ends pop the matrices their begins pushed and only end2DFull resets the
 * viewport.
 */
#include "core/overlay_2d.h"

#include <GL/gl.h>

#include "core/display_geometry.h"
#include "core/settings.h"

void begin2DPixels()
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit is one pixel across the width, and the vertical range is the letterbox bounds of
    // the scene viewport.
    glOrtho(0, settings.Width, letterboxTop, letterboxBottom, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void end2DPixels()
{
    // The modelview is current here, so it is popped first, then the projection.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

void begin2DFull()
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    // The viewport spans the whole window, letterbox bars included, so the 800 x 600 space is
    // stretched over it.
    glViewport(0, 0, GLsizei(settings.Width), GLsizei(settings.Height));
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void end2DFull()
{
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // Back to the scene viewport: letterboxTop up from the bottom and sceneViewportHeight tall.
    glViewport(0, GLint(letterboxTop), GLsizei(settings.Width), sceneViewportHeight);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}
