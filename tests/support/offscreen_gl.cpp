/*
 * Owns an OSMesa context with RGBA colour, 24-bit depth and 8-bit stencil, drawing into its own
 * buffer of width × height × 4 bytes. ok_ is set only if the context is made current on that
 * buffer, and the destructor frees the context.
 */
#include "support/offscreen_gl.h"

#include "resources/texture.h"

OffscreenGL::OffscreenGL(int width, int height)
    : width_(width), height_(height), buffer_(size_t(width) * height * 4)
{
    const int attributes[] = {OSMESA_FORMAT, OSMESA_RGBA, OSMESA_DEPTH_BITS, 24, OSMESA_STENCIL_BITS, 8,
                              OSMESA_PROFILE, OSMESA_COMPAT_PROFILE, 0};
    // Textures loaded in an earlier test's context mean nothing in this one.
    forgetLoadedTextures();
    context_ = OSMesaCreateContextAttribs(attributes, nullptr);
    // If creation fails, ok_ keeps its default.
    if (context_)
        ok_ = OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE, width, height);
}

OffscreenGL::~OffscreenGL()
{
    if (context_)
        OSMesaDestroyContext(context_);
}

void* OffscreenGL::procAddress(const char* name)
{
    // Exposes OSMesa's lookup as a plain pointer for DisplayHooks.
    return reinterpret_cast<void*>(OSMesaGetProcAddress(name));
}
