/*
 * Looks up the ARB multitexture entry points through a lookup function the caller supplies.
 */
#include "core/gl_extensions.h"

GLExtensions glExtensions;
bool multitextureSupported = false;

bool resolveMultitexture(ProcLookup lookup)
{
    // Reset first, so a pointer found for an earlier context never survives a lookup that now
    // returns null.
    glExtensions = GLExtensions{};
    glExtensions.activeTexture = reinterpret_cast<PFNGLACTIVETEXTUREARBPROC>(lookup("glActiveTextureARB"));
    glExtensions.clientActiveTexture =
        reinterpret_cast<PFNGLCLIENTACTIVETEXTUREARBPROC>(lookup("glClientActiveTextureARB"));
    glExtensions.multiTexCoord2f = reinterpret_cast<PFNGLMULTITEXCOORD2FARBPROC>(lookup("glMultiTexCoord2fARB"));
    // clientActiveTexture is looked up but plays no part in this test.
    multitextureSupported = glExtensions.activeTexture && glExtensions.multiTexCoord2f;
    return multitextureSupported;
}
