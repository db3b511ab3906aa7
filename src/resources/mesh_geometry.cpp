/*
 * Turns parsed mesh data into OpenGL display lists and fills the program-wide geometry slots.
 * loadGeometry opens the archive entry, parses it, compiles it with compileMesh and records the
 * list and the bounding radius in the holder. emitCorner sends each corner's normal and texture
 * coordinates before its vertex, because glVertex3f takes the current normal and coordinates.
 */
#include "resources/mesh_geometry.h"

#include "core/log.h"
#include "core/gl_extensions.h"
#include "resources/resource_file.h"

MeshGeometry envGeometry;
MeshGeometry sphereGeometry;
MeshGeometry currentGeometry;

namespace {

void emitCorner(const MeshData& mesh, const MeshTriangle& triangle, int k)
{
    const auto& n = triangle.normal[k];
    const auto& uv = mesh.texCoords[triangle.texture[k]];
    const auto& p = mesh.vertices[triangle.vertex[k]];
    glNormal3f(n[0], n[1], n[2]);
    // Both the flag and the loaded entry point are needed for the two-unit path; otherwise
    // glTexCoord2f feeds only the current unit.
    if (multitextureSupported && glExtensions.multiTexCoord2f) {
        glExtensions.multiTexCoord2f(GL_TEXTURE0_ARB, uv[0], uv[1]);
        glExtensions.multiTexCoord2f(GL_TEXTURE1_ARB, uv[0], uv[1]);
    } else {
        glTexCoord2f(uv[0], uv[1]);
    }
    glVertex3f(p[0], p[1], p[2]);
}

}  // namespace

void compileMesh(GLuint list, const MeshData& mesh)
{
    glPushMatrix();
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    for (const MeshTriangle& triangle : mesh.triangles)
        for (int k = 0; k < 3; ++k)
            emitCorner(mesh, triangle, k);
    glEnd();
    glEndList();
    glPopMatrix();
}

bool loadGeometry(MeshGeometry& holder, const char* fileName)
{
    logWrite("Load mesh <");
    logWrite(fileName);
    logWrite("> ...");
    ResourceFile file;
    file.open(fileName);
    // A failed glGenLists returns before anything is parsed and leaves holder unchanged.
    GLuint list = glGenLists(1);
    if (list == 0) {
        file.close();
        return false;
    }
    MeshData mesh = parseMesh(file.data(), file.size());
    // parseMesh has copied everything into MeshData, so the file's bytes can be freed before
    // compiling.
    file.close();
    compileMesh(list, mesh);
    glFinish();
    holder.displayList = list;
    holder.radius = boundingRadius(mesh);
    logDone();
    return true;
}
