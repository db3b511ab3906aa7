/*
 * Checks computeDisplayGeometry, which leaves its results in globals that each case reads right
 * after the call. A wide-screen view letterboxes the height to three quarters: for 600 rows the
 * viewport is 450 and the top is (600 - 450) / 2 = 75. A 4:3 view uses the full height. The
 * frustum's half height is 0.9 or 1.0; given a screen width, the half width is scaled to width
 * over viewport height, so 1920×1080 wide gives 0.9 × 1920 / 810 ≈ 2.1333. A zero width or height
 * keeps the default half widths.
 */
#include "core/display_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(DisplayGeometry, LetterboxRowsAndFrustum)
{
    struct Case {
        uint32_t height;
        bool wideScreen;
        uint32_t top, bottom;
        int32_t viewport;
        float halfWidth, halfHeight;
    };
    const Case cases[] = {
        {600, true, 75, 525, 450, 1.6f, 0.9f},
        {1050, true, 131, 918, 787, 1.6f, 0.9f},
        {1, true, 0, 0, 0, 1.6f, 0.9f},
        {600, false, 0, 600, 600, 1.3333334f, 1.0f},
        {1024, false, 0, 1024, 1024, 1.3333334f, 1.0f},
        {0, false, 0, 0, 0, 1.3333334f, 1.0f},
        // A nonsense height from a hand-edited file must not overflow the signed viewport height.
        {UINT32_MAX, true, 536870911, 3758096383u, INT32_MAX, 1.6f, 0.9f},
        {UINT32_MAX, false, 0, UINT32_MAX, INT32_MAX, 1.3333334f, 1.0f},
    };
    for (const auto& test : cases) {
        computeDisplayGeometry(test.height, test.wideScreen);
        SCOPED_TRACE(::testing::Message() << test.height << (test.wideScreen ? " wide" : " 4:3"));
        EXPECT_EQ(letterboxTop, test.top);
        EXPECT_EQ(letterboxBottom, test.bottom);
        // For UINT32_MAX the viewport height is held at INT32_MAX instead of wrapping negative.
        EXPECT_EQ(sceneViewportHeight, test.viewport);
        EXPECT_EQ(frustumHalfWidth, test.halfWidth);
        EXPECT_EQ(frustumHalfHeight, test.halfHeight);
    }
}

// A screen that is not 4:3 keeps the scene's proportions: the frustum's width follows the viewport's.
TEST(DisplayGeometry, FrustumFollowsTheScreensShape)
{
    struct Case {
        uint32_t width, height;
        bool wideScreen;
        float halfWidth, halfHeight;
    };
    const Case cases[] = {
        {800, 600, true, 1.6f, 0.9f},
        {1600, 1200, false, 1.3333334f, 1.0f},
        {1920, 1080, true, 2.1333334f, 0.9f},
        {1920, 1080, false, 1.7777778f, 1.0f},
        {1280, 1024, false, 1.25f, 1.0f},
        {0, 600, true, 1.6f, 0.9f},
        {800, 0, false, 1.3333334f, 1.0f},
    };
    for (const auto& test : cases) {
        computeDisplayGeometry(test.height, test.wideScreen, test.width);
        SCOPED_TRACE(::testing::Message() << test.width << "x" << test.height << (test.wideScreen ? " wide" : ""));
        EXPECT_FLOAT_EQ(frustumHalfWidth, test.halfWidth);
        EXPECT_EQ(frustumHalfHeight, test.halfHeight);
        // The ratio is only defined with a nonzero width and viewport, so the zero cases check
        // just the defaults.
        if (test.width > 0 && sceneViewportHeight > 0) {
            EXPECT_NEAR(frustumHalfWidth / frustumHalfHeight, double(test.width) / sceneViewportHeight, 1e-5);
        }
    }
}

}  // namespace
