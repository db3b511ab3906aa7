#pragma once
// JPEG entries of the archive uploaded as OpenGL textures. A picture that many objects name (a star
// on hundreds of billboards) is decoded once: later loads of the same entry log as every load
// does and share its texture name. Textures live until the context goes.
#include <GL/gl.h>

using Texture = GLuint;  // an OpenGL texture name; 0 is "none"

// "Load texture <name> ..." then "done" or "failed!". A mipmapped RGB texture, left bound. On
// failure field keeps its value and no texture name is made.
bool loadTexture(Texture& field, const char* name);
// The same with "Load detail texture <name> ...".
bool loadDetailTexture(Texture& field, const char* name);
// The loaded pictures belong to the current GL context and archive: a new context (or one whose
// textures were deleted) must forget them. A new archive forgets them by itself.
void forgetLoadedTextures();
// Level 0 only, no mipmaps, nothing logged; the picture's sides should be powers of two.
bool loadLensTexture(Texture& slot, const char* name);

// Shorthand where no holder exists yet: the new name, or 0 when the load failed.
Texture loadTexture(const char* name);

// The texture fields an object keeps.
struct TextureHolder {
    Texture texture = 0;
    Texture detailTexture = 0;
};
