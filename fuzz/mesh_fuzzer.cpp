// Mesh files from arbitrary bytes: parsed, compiled into a display list on an OSMesa context and
// drawn, and loaded by name through the archive as the object files load them. Whatever the
// counts claim, nothing may read outside the data, and every triangle kept must index inside
// the arrays kept.
#include "memory_file.h"
#include "offscreen_show.h"
#include "support/test_archive.h"

#include "core/error_box.h"
#include "resources/mesh_geometry.h"
#include "resources/resource_file.h"

#include <GL/gl.h>

#include <cstdlib>

namespace {

void checkKept(const MeshData& mesh, size_t size)
{
    const size_t described = 12 * mesh.vertices.size() + 8 * mesh.texCoords.size() + 60 * mesh.triangles.size();
    if (size < 12 ? described != 0 : described > size - 12)
        std::abort();
    for (const MeshTriangle& triangle : mesh.triangles)
        for (int k = 0; k < 3; ++k)
            if (triangle.vertex[k] >= mesh.vertices.size() || triangle.texture[k] >= mesh.texCoords.size())
                std::abort();
}

void drawAndDelete(GLuint list)
{
    glCallList(list);
    glFinish();
    glDeleteLists(list, 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("LP_NUM_THREADS", "0", 0);  // the software rasteriser in this thread: steadier runs
    keepLogOutOfCurrentFolder();
    setErrorBoxHandler([](const char*, const char*) {});
    static OffscreenShow show(32, 24);
    if (!show.ok())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const MeshData mesh = parseMesh(bytes, size);
    checkKept(mesh, size);
    const GLuint list = glGenLists(1);
    compileMesh(list, mesh);
    drawAndDelete(list);

    static MemoryFile file;
    TestArchive archive;
    archive.stored("meshes\\fuzz.dat", std::string(bytes, bytes + size));
    const Bytes built = archive.build();
    if (!file.replace(built.data(), built.size()))
        return 0;
    ResourceFile::setArchivePath(file.path().c_str());
    MeshGeometry slot;
    if (!loadGeometry(slot, "meshes\\fuzz.dat"))
        std::abort();
    drawAndDelete(slot.displayList);
    return 0;
}
