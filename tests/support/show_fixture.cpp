/*
 * Sets up and tears down the GL show tests. SetUp runs the overlay fixture's set-up, snapshots the
 * frame lists, fades, clocks and director pose into Saved, then resets them; TearDown restores
 * them before handing back to the overlay fixture. The test world draws the fixture's own
 * environment passes. The frames-per-second timer's start is pushed far forward, so its window
 * stays open until closeFrameWindowNow pulls it back.
 */
#include "support/show_fixture.h"

#include "core/frame_timer.h"
#include "core/key_track.h"
#include "core/scene_clock.h"
#include "objects/dust_field.h"
#include "objects/object_file.h"
#include "render/frame.h"
#include "scene/scene_director.h"
#include "scene/scene_fades.h"

#include <GL/gl.h>

// Making a Saved copies every listed global, so it must happen before SetUp's resets.
struct ShowGLTest::Saved {
    World* currentWorld = ::currentWorld;
    ObjectList dynamicObjects = ::dynamicObjects;
    ObjectList firstPass = firstPassFrameList;
    ObjectList worldObjects = worldObjectsFrameList;
    ObjectList postPass = postPassFrameList;
    SceneFades fades = sceneFades;
    float sceneTime = ::sceneTime;
    float timeScale = ::timeScale;
    int32_t framesThisWindow = ::framesThisWindow;
    int32_t framesPerSecond = ::framesPerSecond;
    Vec3 position = director.position;
    Vec3 look = director.look;
    Vec3 up = director.up;
    double trackTime = director.trackTime;
};

void ShowGLTest::SetUp()
{
    // The base set-up runs before the snapshot, so the saved values include whatever it changes.
    OverlayGLTest::SetUp();
    saved_ = std::make_shared<Saved>();
    settings.ShowClock = false;
    settings.ShowFPS = false;
    currentWorld = nullptr;
    dynamicObjects.clear();
    firstPassFrameList.clear();
    worldObjectsFrameList.clear();
    postPassFrameList.clear();
    sceneFades.reset();
    sceneTime = 0.0f;
    timeScale = 1.0f;
    framesThisWindow = 0;
    framesPerSecond = 0;
    // cameraTrack and trackEnded are not in Saved, so TearDown leaves them as the test left them.
    clearTrack(director.cameraTrack);
    director.trackEnded = false;
    director.trackTime = 0.0;
    placeCameraForLoading(director);
    setFrameWindowListener(nullptr);
    // The timer frequency is initialised before countsPerSecond is used two lines down.
    initTimerFrequency();
    fpsTimer.start();
    // Moving the start 1000 seconds ahead keeps the elapsed time negative for the whole test.
    fpsTimer.startCount += 1000 * countsPerSecond;
    RecordingObject::calls().clear();
    dustField.mode = ParticleMode::None;  // not started

    world_.setName("test_world");
    // world_ reaches the environment's passes through pointers; space_ is declared before world_,
    // so it is destroyed after it.
    world_.firstPass = &space_.firstPass;
    world_.postPass = &space_.postPass;
    glEnable(GL_BLEND);
    // Additive blending weighted by source alpha; clears give transparent black.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glClearColor(0, 0, 0, 0);
}

void ShowGLTest::TearDown()
{
    setFrameWindowListener(nullptr);
    currentWorld = saved_->currentWorld;
    dynamicObjects = saved_->dynamicObjects;
    firstPassFrameList = saved_->firstPass;
    worldObjectsFrameList = saved_->worldObjects;
    postPassFrameList = saved_->postPass;
    sceneFades = saved_->fades;
    sceneTime = saved_->sceneTime;
    timeScale = saved_->timeScale;
    framesThisWindow = saved_->framesThisWindow;
    framesPerSecond = saved_->framesPerSecond;
    director.position = saved_->position;
    director.look = saved_->look;
    director.up = saved_->up;
    director.trackTime = saved_->trackTime;
    // The dust field is not in Saved; it is stopped rather than restored.
    dustField.mode = ParticleMode::None;
    dustField.generateParticles(0);
    RecordingObject::calls().clear();
    glClearColor(0, 0, 0, 0);
    OverlayGLTest::TearDown();
}

// Sets the start two seconds back, so the elapsed time is already past one second; with
// countsPerSecond 1000, startCount becomes the counter minus 2000.
void ShowGLTest::closeFrameWindowNow() { fpsTimer.startCount = readCounter() - 2 * countsPerSecond; }

void ShowGLTest::paintRed()
{
    // The clear colour goes back to transparent black straight after, so the test's own clears
    // stay black; glFinish waits until the red is in the buffer.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    glFinish();
}
