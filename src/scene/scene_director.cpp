/*
 * Runs the scene's camera. advanceScene moves the shared sceneTime by timeScale, and updateCamera
 * samples the camera track at that time; when the track runs out, the next script is loaded and
 * sampled in the same frame. aimCamera runs after the objects have moved and overrides look or
 * position from the target objects; applyView turns the result into gluLookAt. startShow sets the
 * clock, the first scene and the starting world before the first frame.
 */
#include "scene/scene_director.h"

#include "core/math_ops.h"
#include "core/random.h"
#include "core/scene_clock.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "objects/scene_object.h"
#include "scene/scene_script.h"
#include "scene/world_catalogue.h"

#include <GL/glu.h>

#include <cstdio>

SceneDirector director;
float timeScale = 1.0f;
World* pendingWorld = nullptr;

namespace {

const char* const galaxyWorlds[] = {"blue_galaxy", "green_galaxy", "red_galaxy"};

// The galaxy's world, or the catalogue's first when none carries that name.
World* startingWorld(const char* galaxy)
{
    if (World* world = findWorld(worldCatalogue, galaxy))
        return world;
    // Gives nullptr only when the catalogue is empty.
    return worldCatalogue.empty() ? nullptr : worldCatalogue.front().get();
}

}  // namespace

void SceneDirector::updateCamera()
{
    if (cameraTrack.empty())
        return;
    // trackTime follows sceneTime, so the fades read the same clock the track was sampled at.
    trackTime = sceneTime;
    const TrackPose pose = evaluateTrack(cameraTrack, trackTime, TrackVariant::Camera);
    // At the end both clocks restart at 0 and trackEnded tells advanceScene to load the next
    // script; a pose marked changed is still applied below.
    if (pose.ended) {
        trackTime = 0.0;
        sceneTime = 0.0f;
        trackEnded = true;
    }
    if (!pose.changed)
        return;
    position = pose.position;
    // A frozen key moves the position but keeps the previous orientation, look and up.
    if (pose.frozen)
        return;
    orientation = pose.orientation;
    // The track's frame looks along +x with +z up.
    const Mat4 m = quatToMatrix(orientation);
    // Entries 0, 4, 8 give the look direction and entries 2, 6, 10 give up, both taken from the
    // one rotation matrix.
    look = {m.m[0], m.m[4], m.m[8]};
    up = {m.m[2], m.m[6], m.m[10]};
}

void SceneDirector::aimCamera()
{
    // orientTarget changes only look, and up stays from the track. Crosslook is tested after it,
    // so it wins when both are set.
    if (orientTarget)
        look = normalised(orientTarget->position - position);
    if (crosslookFrom && crosslookTo) {
        const Vec3 direction = normalised(crosslookTo->position - crosslookFrom->position);
        // With from at (0,0,0), to at (10,0,0) and distance 5, the camera stands at (-5,0,0) and
        // looks along (1,0,0).
        position = crosslookFrom->position - crosslookDistance * direction;
        look = direction;
    }
}

void SceneDirector::applyView() const
{
    const Vec3 centre = position + look;
    gluLookAt(position.x, position.y, position.z, centre.x, centre.y, centre.z, up.x, up.y, up.z);
}

void SceneDirector::loadSceneScript() { ::loadSceneScript(*this); }

void SceneDirector::setSceneDir(const char* text)
{
    copyCut(sceneDir, text);
}

void SceneDirector::setNextScene(const char* text)
{
    copyCut(nextScene, text);
}

void placeCameraForLoading(SceneDirector& director)
{
    director.position = {0, 0, 1500};
    director.look = {0, 0, -1};
    director.up = {0, 1, 0};
}

void startShow(SceneDirector& director)
{
    dustEnabled = true;
    // A TimeScale of 0 gives 1.0 and a TimeScale of 2 gives 2.0.
    timeScale = 1.0f + 0.5f * float(settings.TimeScale);
    sceneTime = 0.0f;

    char firstScene[SceneDirector::nextSceneCapacity];
    std::snprintf(firstScene, sizeof firstScene, "scene%d.txt", int(randomIndex(3.9f)));
    director.setNextScene(firstScene);
    const char* galaxy = galaxyWorlds[randomIndex(2.9f)];
    cycleCounter = randomIndex(3.8f);

    currentWorld = startingWorld(galaxy);
    director.worldPending = false;  // a show starts in its galaxy, whatever an earlier script named
    director.setSceneDir(currentWorld ? currentWorld->sceneDir : "");
    if (currentWorld)
        reportWorldSwitched(currentWorld->name);
    director.loadSceneScript();
    if (!settings.Galaxy)
        director.trackEnded = true;
}

void advanceScene(SceneDirector& director, double frameSeconds)
{
    // The sum is taken in double and then stored back as float.
    sceneTime = float(double(sceneTime) + double(timeScale) * frameSeconds);
    director.updateCamera();
    if (director.trackEnded) {
        // updateCamera has just reset sceneTime to 0, so the second call takes the new track's
        // pose at 0 in this same frame.
        director.loadSceneScript();
        director.updateCamera();
    }
}
