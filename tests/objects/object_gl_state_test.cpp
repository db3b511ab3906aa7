// Whatever an object draws, it leaves the GL state as the set-up made it (apart from the bound
// texture and the current colour), and it never binds a texture name that does not exist.
#include "core/gl_extensions.h"
#include "core/scene_clock.h"
#include "objects/billboard.h"
#include "objects/flare.h"
#include "objects/particle_system.h"
#include "objects/sphere.h"
#include "support/object_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One drawing case: the file whose last object is rendered, plus switches applied before
// rendering.
struct StateCase {
    const char* label;
    std::string file;         // the last object is drawn
    bool hideFirst = false;   // the first object's active flag cleared
    bool fog = false;         // the scene's fog switch on
    bool asDust = false;      // the last object, a particle system, drawn as dust
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << c.label; }

// hideFirst hides the first object read. For a parented child this is its parent, and for the
// hidden mesh it is the mesh itself.
const StateCase stateCases[] = {
    {"planet", "sphere\nbegin\nposition V(0 0 -40)\nend\n"},
    {"self-luminous planet", "sphere\nbegin\nlight\nposition V(0 0 -40)\nend\n"},
    {"translucent planet", "sphere\nbegin\nalpha 0.5\nposition V(0 0 -40)\nend\n"},
    {"translucent self-luminous planet", "sphere\nbegin\nalpha 0.5\nlight\nend\n"},
    {"sky dome", "sphere\nbegin\nenv\nFOV 2\ntiling 4\nend\n"},
    {"translucent sky dome", "sphere\nbegin\nenv\nalpha 0.3\nend\n"},
    {"billboard", "billboard\nbegin\nposition V(0 0 -20)\nend\n"},
    {"env billboard", "billboard\nbegin\nenv V(0 0 -50)\nend\n"},
    {"billboard on a parent, blinking dark",
     "sphere\nbegin p\nend\nbillboard\nbegin\nparent p V(1 0 0)\nflash 0 5 5)\nend\n"},
    {"billboard on a hidden parent", "sphere\nbegin p\nend\nbillboard\nbegin\nparent p V(1 0 0)\nend\n", true},
    {"flare with a lens effect",
     "flare\nbegin\nposition V(0 0 -20)\nalpha 1 fade: 0.1 0.1\nlenseffect\n\tsize 10\n\ttexture textures\\white.jpg\n"
     "\ttexture textures\\red.jpg\n\ttexture textures\\green.jpg\nend\n"},
    {"focused, oriented env flare",
     "flare\nbegin\nenv V(0 0 -100)\nalpha 1 fade: 0.1 0.1\nfocus 0.5)\norient V(9 9 0)\nend\n"},
    {"faded-out flare", "flare\nbegin\nposition V(0 0 -20)\nend\n"},
    {"flare on a hidden parent", "sphere\nbegin p\nend\nflare\nbegin\nparent p V(1 0 0)\nalpha 1 fade: 0.1 0.1\nend\n",
     true},
    {"mesh", "geometry meshes\\square.dat\nmesh\nbegin\nposition V(0 0 -5)\nend\n"},
    {"metal chrome mesh with both maps, adding, in fog",
     "geometry meshes\\square.dat\nmesh\nbegin\nposition V(0 0 -5)\nlight\nmaterial\n\tmetal\n\tchrome\n"
     "\tmap1 textures\\red.jpg\n\tmap2 textures\\green.jpg\nend\n",
     false, true},
    {"tiled mesh", "geometry meshes\\square.dat\nmesh\nbegin\nmaterial\n\tnone\n\tnone\n\tnone\n"
                   "\tmap2 textures\\green.jpg\ntiling 3\nend\n"},
    {"hidden mesh", "geometry meshes\\square.dat\nmesh\nbegin\nposition V(0 0 -5)\nend\n", true},
    {"row of particles", "ps\nbegin\nline\ntime 2\ndens 5\npoint1 V(0 0 -20)\npoint2 V(5 0 -20)\nend\n"},
    {"ring of particles",
     "ps\nbegin\ncirc\ntime 2\ndens 5\npoint1 V(3 0 -20)\npoint2 V(0 0 -20)\nrot V(0 0 1)\nend\n"},
    {"particles without a mode", "ps\nbegin\ndens 5\nend\n"},
    {"dust", "ps\nbegin\ndens 50\nsize 0.3\nend\n", false, false, true},
    {"flame", "sphere\nbegin p\nposition V(0 0 -20)\nend\nflame\nbegin\nparent p\nend\n"},
    {"flame on a hidden parent", "sphere\nbegin p\nend\nflame\nbegin\nparent p\nend\n", true},
    {"flame without a parent", "flame\nbegin\nend\n"},
};

class ObjectGLState : public ObjectGLTest, public ::testing::WithParamInterface<StateCase> {
protected:
    static std::vector<float> matrix(GLenum which)
    {
        // GL returns the 4x4 matrix as 16 floats, column by column.
        std::vector<float> m(16);
        glGetFloatv(which, m.data());
        return m;
    }
    static int integer(GLenum which)
    {
        // Starts at -1, so a query that writes nothing stands out.
        GLint value = -1;
        glGetIntegerv(which, &value);
        return value;
    }
    // What an object may leave behind on texture unit 1, which only meshes use.
    struct UnitOne {
        bool texturing = false, generateS = false, generateT = false;
        int modeS = 0, modeT = 0, environment = 0;
        std::vector<float> matrix;
        // The defaulted comparison checks every field, including all 16 texture-matrix entries.
        bool operator==(const UnitOne&) const = default;
    };
    static UnitOne unitOne()
    {
        UnitOne unit;
        // The queries run on unit 1 and then switch back to unit 0, so the probe itself leaves
        // unit 0 active, which the test checks after drawing.
        glExtensions.activeTexture(GL_TEXTURE1_ARB);
        unit.texturing = glIsEnabled(GL_TEXTURE_2D);
        unit.generateS = glIsEnabled(GL_TEXTURE_GEN_S);
        unit.generateT = glIsEnabled(GL_TEXTURE_GEN_T);
        glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &unit.modeS);
        glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &unit.modeT);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &unit.environment);
        unit.matrix = matrix(GL_TEXTURE_MATRIX);
        glExtensions.activeTexture(GL_TEXTURE0_ARB);
        return unit;
    }
    static std::vector<float> material(GLenum which)
    {
        // Shininess fills only the first of the four values; the rest keep their zero start, so
        // comparisons stay stable.
        std::vector<float> values(4);
        glGetMaterialfv(GL_FRONT, which, values.data());
        return values;
    }
};

TEST_P(ObjectGLState, RenderLeavesTheSetUpState)
{
    ObjectList list = read(GetParam().file);
    ASSERT_FALSE(list.empty());
    if (GetParam().hideFirst)
        list.front()->active = false;
    fogEnabled = GetParam().fog;
    // unitOne switches units through the multitexture extension, so the test needs it present.
    ASSERT_TRUE(multitextureSupported);
    // Snapshots are taken before drawing, so the comparisons afterwards catch whatever the object
    // changed.
    const UnitOne unitOneBefore = unitOne();
    const std::vector<float> specular = material(GL_SPECULAR);
    const std::vector<float> shininess = material(GL_SHININESS);
    // Dust is set on the object directly after reading; no line in the file selects it.
    if (GetParam().asDust)
        dynamic_cast<ParticleSystem&>(*list.back()).mode = ParticleMode::Dust;
    clearView();
    // The translation makes the modelview differ from identity, so an object that loaded identity
    // instead of restoring the matrix would be caught.
    glTranslatef(1, 2, 3);
    const std::vector<float> modelview = matrix(GL_MODELVIEW_MATRIX);
    const std::vector<float> projection = matrix(GL_PROJECTION_MATRIX);
    const std::vector<float> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    list.back()->render(camera_);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // The set-up state that every object must leave behind: these capabilities on, the next ones
    // off, and additive blending of source alpha onto one.
    for (GLenum on : {GL_LIGHTING, GL_LIGHT1, GL_DEPTH_TEST, GL_BLEND, GL_ALPHA_TEST, GL_TEXTURE_2D, GL_NORMALIZE})
        EXPECT_TRUE(glIsEnabled(on)) << "capability 0x" << std::hex << on;
    for (GLenum off : {GL_CULL_FACE, GL_COLOR_MATERIAL, GL_LIGHT0, GL_LIGHT2, GL_FOG})
        EXPECT_FALSE(glIsEnabled(off)) << "capability 0x" << std::hex << off;
    EXPECT_EQ(integer(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(integer(GL_BLEND_DST), GL_ONE);
    EXPECT_EQ(integer(GL_DEPTH_WRITEMASK), GL_TRUE);
    EXPECT_EQ(integer(GL_MATRIX_MODE), GL_MODELVIEW);
    // Depths of 1 show that every push during drawing was matched by a pop.
    EXPECT_EQ(integer(GL_MODELVIEW_STACK_DEPTH), 1);
    EXPECT_EQ(integer(GL_PROJECTION_STACK_DEPTH), 1);
    EXPECT_EQ(integer(GL_TEXTURE_STACK_DEPTH), 1);
    EXPECT_EQ(matrix(GL_MODELVIEW_MATRIX), modelview);
    EXPECT_EQ(matrix(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(matrix(GL_TEXTURE_MATRIX), identity);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE_ARB), GL_TEXTURE0_ARB);
    EXPECT_TRUE(unitOne() == unitOneBefore);
    EXPECT_EQ(material(GL_SPECULAR), specular);
    EXPECT_EQ(material(GL_SHININESS), shininess);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectGLState, ::testing::ValuesIn(stateCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A texture line whose picture is missing sets the flag and keeps the name the field held: 0 for a
// new object, binding OpenGL's default texture; an earlier good picture stays in use.
TEST_F(ObjectGLTest, AMissingTextureBindsNoInvalidName)
{
    const struct {
        const char* file;
        bool keepsEarlierPicture;
    } cases[] = {
        {"sphere\nbegin\ntexture textures\\none.jpg\nposition V(0 0 -40)\nend\n", false},
        {"billboard\nbegin\ntexture textures\\none.jpg\nposition V(0 0 -20)\nend\n", false},
        {"sphere\nbegin\ntexture textures\\red.jpg\ntexture textures\\none.jpg\nend\n", true},
        {"billboard\nbegin\ntexture textures\\red.jpg\ntexture textures\\none.jpg\nend\n", true},
        {"flare\nbegin\ntexture textures\\none.jpg\nalpha 1 fade: 0.1 0.1\nenv V(0 0 -9)\nend\n", false},
        {"mesh\nbegin\nmaterial\n\tnone\n\tnone\n\tmap1 textures\\none.jpg\n\tmap2 textures\\none.jpg\nend\n", false},
        {"mesh\nbegin\nmaterial\n\tnone\n\tnone\n\tmap1 textures\\red.jpg\n\tnone\n"
         "material\n\tnone\n\tnone\n\tmap1 textures\\none.jpg\n\tnone\nend\n",
         true},
        {"ps\nbegin\nline\ndens 3\ntexture textures\\none.jpg\nend\n", false},
        {"sphere\nbegin p\nend\nflame\nbegin\nparent p\ntexture textures\\none.jpg\nend\n", false},
    };
    // The last object in each file is the one with the missing picture. Its name is 0 unless an
    // earlier texture line loaded one.
    for (const auto& c : cases) {
        ObjectList list = read(c.file);
        ASSERT_FALSE(list.empty());
        SceneObject& object = *list.back();
        EXPECT_TRUE(object.textured);
        EXPECT_EQ(object.texture != 0, c.keepsEarlierPicture);
        // Binding 0 first means any non-zero name bound afterwards can only come from the object's
        // render.
        glBindTexture(GL_TEXTURE_2D, 0);
        clearView();
        object.render(camera_);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.file;
        GLint bound = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        // render must leave bound exactly the name the object holds, and that name must be 0 or an
        // existing texture.
        EXPECT_EQ(GLuint(bound), object.texture) << c.file;
        EXPECT_TRUE(bound == 0 || glIsTexture(GLuint(bound))) << c.file;
    }
}

}  // namespace
