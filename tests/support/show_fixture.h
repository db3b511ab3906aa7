#pragma once
// A GL test of the running show: the frame's and the scene's process-wide state fresh for each test
// and put back after; one world with an environment, ready to become current; recorded calls
// cleared; the dust field not started, and stopped after. The clock and the frames-per-second
// count are off, the blending as the GL set-up leaves it, and the frames-per-second window stays
// open until a test closes it.
#include "scene/environment.h"
#include "scene/world_catalogue.h"
#include "support/overlay_gl_test.h"
#include "support/recording_object.h"

#include <memory>

class ShowGLTest : public OverlayGLTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the one-second window close at the next frame.
    static void closeFrameWindowNow();
    // Paints the whole buffer red, so a frame that clears shows.
    static void paintRed();

    Environment space_;
    World world_;  // surrounded by space_, not yet current

private:
    struct Saved;
    std::shared_ptr<Saved> saved_;
};
