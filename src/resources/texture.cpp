/*
 * Decodes JPEG entries and uploads them as textures, reusing the name of any picture already
 * loaded under the same log text and entry name. loadTexture and loadDetailTexture share
 * loadMipmapped: it logs, looks in the cache through loadedTexture, and on a miss decodes, builds
 * the mipmaps and records the new name. The cache is emptied whenever the archive generation moves
 * or forgetLoadedTextures is called. loadLensTexture uses neither the cache nor the log.
 */
#include "resources/texture.h"

#include <GL/glu.h>

#include "core/log.h"
#include "resources/jpeg_decoder.h"
#include "resources/resource_file.h"

#include <map>
#include <string>
#include <utility>

namespace {

// Keyed by the log text too: a detail texture and a plain one of the same picture stay apart.
using LoadedKey = std::pair<std::string, std::string>;
std::map<LoadedKey, Texture> loadedTextures;
uint32_t loadedGeneration = 0;

Texture* loadedTexture(const char* logText, const char* name)
{
    // The generation is compared on each lookup, so a path change between two loads empties the
    // cache before the next find.
    if (loadedGeneration != ResourceFile::archiveGeneration()) {
        loadedTextures.clear();
        loadedGeneration = ResourceFile::archiveGeneration();
    }
    const auto found = loadedTextures.find(LoadedKey(logText, name));
    return found == loadedTextures.end() ? nullptr : &found->second;
}

bool loadMipmapped(Texture& field, const char* logText, const char* name)
{
    // A null name becomes an empty string, so both the log and the cache key have text to use.
    if (!name)
        name = "";
    logWrite(logText);
    logWrite(name);
    logWrite("> ...");
    if (const Texture* loaded = loadedTexture(logText, name)) {
        field = *loaded;
        // A cached hit is still bound, leaving the same binding a fresh load would.
        glBindTexture(GL_TEXTURE_2D, field);
        logDone();
        return true;
    }
    Image image;
    if (!decodeJpeg(name, image)) {
        logWrite("failed!\n");
        return false;
    }
    // The name is made only after decoding succeeds, so a failed load leaves field unchanged and
    // creates no texture name.
    glGenTextures(1, &field);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, field);
    // Rows are tightly packed RGB, which is why the unpack alignment is 1: a 5-pixel-wide row is
    // 15 bytes, not padded to 16.
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, image.width, image.height, GL_RGB, GL_UNSIGNED_BYTE, image.pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Only successful uploads are cached, so a picture that failed to decode is tried again on its
    // next load.
    loadedTextures[LoadedKey(logText, name)] = field;
    logDone();
    return true;
}

}  // namespace

void forgetLoadedTextures() { loadedTextures.clear(); }

bool loadTexture(Texture& field, const char* name)
{
    return loadMipmapped(field, "Load texture <", name);
}

bool loadDetailTexture(Texture& field, const char* name)
{
    return loadMipmapped(field, "Load detail texture <", name);
}

bool loadLensTexture(Texture& slot, const char* name)
{
    Image image;
    if (!decodeJpeg(name, image))
        return false;
    glGenTextures(1, &slot);
    glBindTexture(GL_TEXTURE_2D, slot);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With only level 0 there are no mipmaps, so GL_LINEAR is needed for the min filter; the
    // default mipmapping min filter would leave the texture incomplete.
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE, image.pixels.data());
    return true;
}

Texture loadTexture(const char* name)
{
    Texture texture = 0;
    // texture starts at 0 and a failed load does not touch it, so failure returns 0.
    loadTexture(texture, name);
    return texture;
}
