/*
 * Checks the GL state that initGL leaves in an offscreen context: enabled capabilities, blending,
 * lights, the projection and viewport for each depth and wide-screen setting, its log,
 * multitexture detection, swap interval and gamma. InitGLTest swaps out the global settings and
 * display hooks in SetUp and restores both in TearDown, so each test starts from an 800 x 600,
 * 32-bit, non-wide setup with recording hooks. Those hooks write into swapIntervalsSet, gammaReads
 * and gammaWrites, which SetUp clears. A test changes settings or hooks first and then calls run,
 * which recomputes display geometry from the settings before initGL.
 */
#include "render/gl_context.h"

#include "core/display_geometry.h"
#include "core/settings.h"
#include "render/display_hooks.h"
#include "core/gl_extensions.h"
#include "support/log_capture.h"
#include "support/offscreen_gl.h"
#include "support/tool_run.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each swap interval passed to the hook, in call order; SwapIntervalFollowsVSync compares it with
// {1, 0}.
std::vector<int> swapIntervalsSet;
// Counts calls to readStraightRamp: the gamma tests expect 1 when DefGamma is false and 0 when it
// is true.
int gammaReads = 0;
std::vector<GammaRamp> gammaWrites;

// Swap-interval hook: records the value and reports success.
bool recordSwapInterval(int interval)
{
    swapIntervalsSet.push_back(interval);
    return true;
}
// Gamma-read hook that fills the ramp with a straight line, entry i becoming (i % 256) * 256, so
// entry 128 reads 32768 and no entry passes 65280.
bool readStraightRamp(GammaRamp& ramp)
{
    ++gammaReads;
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = uint16_t((i % 256) * 256);
    return true;
}
// Gamma-write hook: keeps a copy of each ramp so tests can inspect single entries.
bool recordGammaRamp(const GammaRamp& ramp)
{
    gammaWrites.push_back(ramp);
    return true;
}
// A driver that has glActiveTextureARB but not glMultiTexCoord2fARB.
void* withoutMultiTexCoord(const char* name)
{
    // Null for glMultiTexCoord2fARB only; every other name goes to the offscreen context's lookup.
    return std::strcmp(name, "glMultiTexCoord2fARB") == 0 ? nullptr : OffscreenGL::procAddress(name);
}

class InitGLTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // Copy of the global settings, put back in TearDown so later tests see the values they had
        // before.
        saved_ = settings;
        settings.Width = 800;
        settings.Height = 600;
        settings.Depth = 32;
        settings.WideScreen = false;
        settings.DefGamma = true;
        swapIntervalsSet.clear();
        gammaReads = 0;
        gammaWrites.clear();
        // hooks_ is kept so a test can change one member and call setDisplayHooks again, as the
        // multitexture and swap-interval tests do.
        hooks_ = DisplayHooks{OffscreenGL::procAddress, recordSwapInterval, readStraightRamp, recordGammaRamp};
        setDisplayHooks(hooks_);
    }
    void TearDown() override
    {
        settings = saved_;
        // Geometry is recomputed from the restored settings, because run set it from the test's
        // own settings.
        computeDisplayGeometry(settings.Height, settings.WideScreen);
        // Empty hooks, so later suites do not call into this file's recorders.
        setDisplayHooks(DisplayHooks{});
    }
    void run()
    {
        // Geometry first, so it matches the height and wide-screen setting the test just chose
        // before initGL builds the frustum and viewport.
        computeDisplayGeometry(settings.Height, settings.WideScreen);
        ASSERT_TRUE(initGL());
    }
    static bool enabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }
    // Reads count floats of one light parameter: 4 for a position or colour, 1 for a spot exponent
    // or attenuation.
    static std::vector<float> light(GLenum light, GLenum parameter, int count)
    {
        std::vector<float> values(static_cast<size_t>(count));
        glGetLightfv(light, parameter, values.data());
        return values;
    }

    Settings saved_;
    DisplayHooks hooks_;
};

TEST_F(InitGLTest, CapabilitiesAndBlending)
{
    run();
    // Capabilities initGL must leave on; the hex value names the one that failed.
    for (GLenum on : {GL_ALPHA_TEST, GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT1, GL_BLEND, GL_TEXTURE_2D, GL_NORMALIZE})
        EXPECT_TRUE(enabled(on)) << "capability 0x" << std::hex << on;
    // Light 0 stays configured but off; light 2 is never switched on.
    EXPECT_FALSE(enabled(GL_LIGHT0));
    EXPECT_FALSE(enabled(GL_LIGHT2));
    GLint value = 0;
    glGetIntegerv(GL_BLEND_SRC, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &value);
    EXPECT_EQ(value, GL_ONE);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &value);
    EXPECT_EQ(value, GL_ALWAYS);
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &value);
    EXPECT_EQ(value, GL_NICEST);
    glGetIntegerv(GL_MATRIX_MODE, &value);
    EXPECT_EQ(value, GL_MODELVIEW);
    GLfloat width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    // Line width must still be GL's default of 1.
    EXPECT_EQ(width, 1.0f);
    GLfloat modelView[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    // Identity check: in a column-major 4 x 4 matrix the diagonal is at indices 0, 5, 10 and 15,
    // exactly where i % 5 == 0.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(modelView[i], i % 5 == 0 ? 1.0f : 0.0f) << "model-view element " << i;
}

TEST_F(InitGLTest, Lights)
{
    run();
    GLint colourControl = 0;
    glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &colourControl);
    EXPECT_EQ(colourControl, GL_SEPARATE_SPECULAR_COLOR);
    GLfloat ambient[4];
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
    EXPECT_EQ(std::vector<float>(ambient, ambient + 4), (std::vector<float>{0.1f, 0.1f, 0.1f, 0.1f}));

    // Light 1 has w = 1, so it is a point light 9100 units along +z, white with no specular.
    EXPECT_EQ(light(GL_LIGHT1, GL_POSITION, 4), (std::vector<float>{0, 0, 9100, 1}));
    EXPECT_EQ(light(GL_LIGHT1, GL_DIFFUSE, 4), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(light(GL_LIGHT1, GL_SPECULAR, 4), (std::vector<float>{0, 0, 0, 1}));
    // Light 0 is configured as a dim spot (exponent 3, 60-degree cutoff) even though it stays
    // disabled.
    EXPECT_EQ(light(GL_LIGHT0, GL_DIFFUSE, 4), (std::vector<float>{0.3f, 0.3f, 0.3f, 1.0f}));
    EXPECT_EQ(light(GL_LIGHT0, GL_SPOT_EXPONENT, 1)[0], 3.0f);
    EXPECT_EQ(light(GL_LIGHT0, GL_SPOT_CUTOFF, 1)[0], 60.0f);
    // Compared with a tolerance, since 0.006 has no exact float form.
    EXPECT_FLOAT_EQ(light(GL_LIGHT2, GL_LINEAR_ATTENUATION, 1)[0], 0.006f);
}

// One row of the projection table: the settings to apply and the frustum and viewport initGL must
// produce from them.
struct ProjectionCase {
    uint32_t depth;
    bool wideScreen;
    uint32_t width, height;
    float left, bottom, nearPlane;  // right = -left, top = -bottom, far 100000
    // x, y, width and height in the order GL_VIEWPORT reports them.
    int viewport[4];
};

class InitGLProjection : public InitGLTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(InitGLProjection, FrustumAndViewport)
{
    const ProjectionCase& c = GetParam();
    settings.Depth = c.depth;
    settings.WideScreen = c.wideScreen;
    settings.Width = c.width;
    settings.Height = c.height;
    run();

    // sceneFrustum reports the planes initGL chose; the table stores only the negative half
    // because the frustum is symmetric.
    const Frustum f = sceneFrustum();
    EXPECT_EQ(f.left, double(c.left));
    EXPECT_EQ(f.right, -double(c.left));
    EXPECT_EQ(f.bottom, double(c.bottom));
    EXPECT_EQ(f.top, -double(c.bottom));
    EXPECT_EQ(f.nearPlane, double(c.nearPlane));
    EXPECT_EQ(f.farPlane, 100000.0);

    // What GL holds is the matrix glFrustum builds from those six planes.
    const double l = c.left, r = -l, b = c.bottom, t = -b, n = c.nearPlane, fa = 100000.0;
    // Column-major, as GL returns it: elements 8 and 9 are zero for a symmetric frustum and
    // element 11 is -1.
    const double expected[16] = {2 * n / (r - l), 0, 0, 0, 0, 2 * n / (t - b), 0, 0,
                                 (r + l) / (r - l), (t + b) / (t - b), -(fa + n) / (fa - n), -1,
                                 0, 0, -2 * fa * n / (fa - n), 0};
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(projection[i], expected[i], 1e-5 * std::max(1.0, std::fabs(expected[i]))) << "element " << i;
    // Near plane recovered from the matrix: with A = -(f+n)/(f-n) and B = -2fn/(f-n), B / (A - 1)
    // = n, so n = 2 and f = 100000 give back 2.
    EXPECT_NEAR(projection[14] / (projection[10] - 1.0f), c.nearPlane, 1e-3);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<int>(viewport, viewport + 4), std::vector<int>(c.viewport, c.viewport + 4));
}

// Depth 16 scales every plane by 4 (near 8 instead of 2). Wide screen uses 1.6 by 0.9 and
// letterboxes the viewport: 1024 x 768 keeps 1024 * 9 / 16 = 576 rows starting at (768 - 576) / 2
// = 96, and 800 x 600 keeps 450 rows starting at 75.
INSTANTIATE_TEST_SUITE_P(
    DepthAndWideScreen, InitGLProjection,
    ::testing::Values(ProjectionCase{32, false, 800, 600, -1.3333334f, -1.0f, 2.0f, {0, 0, 800, 600}},
                      ProjectionCase{16, false, 800, 600, -4 * 1.3333334f, -4.0f, 8.0f, {0, 0, 800, 600}},
                      ProjectionCase{32, true, 1024, 768, -1.6f, -0.9f, 2.0f, {0, 96, 1024, 576}},
                      ProjectionCase{16, true, 800, 600, -4 * 1.6f, -4 * 0.9f, 8.0f, {0, 75, 800, 450}}),
    [](const ::testing::TestParamInfo<ProjectionCase>& info) {
        // Names such as Depth32 and Depth16WideScreen; the suffix keeps the two depth-32 cases
        // apart.
        return "Depth" + std::to_string(info.param.depth) + (info.param.wideScreen ? "WideScreen" : "");
    });

// True when text begins with prefix: rfind from position 0 can only match there.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST_F(InitGLTest, LogsTheDriverAndEachStep)
{
    LogCapture log;
    run();
    const std::string text = log.text();
    ASSERT_FALSE(text.empty());
    // The log must end with a newline, so the last step line is complete.
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = linesOf(text);
    // Three driver lines, a blank, the extension line and another blank, then one line per step;
    // an empty prefix means the line must be empty.
    const std::vector<std::string> prefixes = {"Vendor: ", "Videocard: ", "OpenGL version ", "",
                                               "Supported extension: ", ""};
    const std::vector<std::string> steps = {"Init multitexture extension ...done", "Set swap interval...done",
                                            "Set gamma ...done"};
    // Exact count, so an extra or missing line fails before any index is read.
    ASSERT_EQ(lines.size(), prefixes.size() + steps.size()) << text;
    for (size_t i = 0; i < prefixes.size(); ++i)
        EXPECT_TRUE(prefixes[i].empty() ? lines[i].empty() : startsWith(lines[i], prefixes[i])) << lines[i];
    // Index 4 is the extension line, and the offscreen context must list multitexture there.
    EXPECT_NE(lines[4].find("GL_ARB_multitexture"), std::string::npos);
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(lines[prefixes.size() + i], steps[i]);
    // With every procedure found, the flag is set and the client-active-texture pointer is filled
    // as well.
    EXPECT_TRUE(multitextureSupported);
    EXPECT_NE(glExtensions.clientActiveTexture, nullptr);
}

TEST_F(InitGLTest, MultitextureNeedsMultiTexCoord)
{
    // Only glMultiTexCoord2fARB is missing, so activeTexture resolves but the flag must stay off.
    hooks_.procAddress = withoutMultiTexCoord;
    setDisplayHooks(hooks_);
    LogCapture log;
    run();
    EXPECT_FALSE(multitextureSupported);
    EXPECT_NE(glExtensions.activeTexture, nullptr);
    EXPECT_EQ(glExtensions.multiTexCoord2f, nullptr);
    // The text ends in a slash and an n, so the next step continues the same line.
    EXPECT_NE(log.text().find("Init multitexture extension ... multitexture unsupported!/nSet swap interval...done\n"),
              std::string::npos)
        << log.text();
}

TEST_F(InitGLTest, SwapIntervalFollowsVSync)
{
    // VSync on and then off: the hook must see 1 and then 0.
    settings.VSync = true;
    run();
    settings.VSync = false;
    run();
    EXPECT_EQ(swapIntervalsSet, (std::vector<int>{1, 0}));

    // Even without a swap-interval hook, the step is still logged as done.
    hooks_.setSwapInterval = nullptr;
    setDisplayHooks(hooks_);
    LogCapture log;
    run();
    EXPECT_NE(log.text().find("Set swap interval...done\n"), std::string::npos);
}

TEST_F(InitGLTest, GammaFromTheSettingReadsTheRampInForceFirst)
{
    // Setting-driven gamma: the ramp in force is read once before a single ramp is written.
    settings.DefGamma = false;
    settings.Gamma = 100;
    run();
    EXPECT_EQ(gammaReads, 1);
    ASSERT_EQ(gammaWrites.size(), 1u);
    // Entry 128 was 32768 in the ramp that was read; Gamma 100 must write 46340 there.
    EXPECT_EQ(gammaWrites[0][128], 46340);
}

TEST_F(InitGLTest, DefGammaLeavesTheRampAlone)
{
    // DefGamma takes precedence over Gamma: neither gamma hook is called.
    settings.DefGamma = true;
    settings.Gamma = 100;
    run();
    EXPECT_EQ(gammaReads, 0);
    EXPECT_TRUE(gammaWrites.empty());
}

}  // namespace
