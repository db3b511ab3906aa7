#pragma once
// Sky domes and env billboards are drawn through a projection of their own: the scene's frustum
// proportions times a width factor, near 1, far 1000. Both calls leave the modelview matrix current.

// Pushes the projection matrix and replaces it.
void pushOwnProjection(float fov);
// Restores the projection pushed by pushOwnProjection.
void popOwnProjection();
