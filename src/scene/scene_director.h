#pragma once
// The scene director flies the camera along the scene's keyframe track, aims it at objects the
// script names and loads the next scene script when the track runs out. It is also the camera
// every object is drawn for.
#include "core/key_track.h"
#include "core/quat.h"
#include "objects/camera.h"
#include "scene/scene_events.h"

#include <cstddef>

class SceneObject;
class World;

class SceneDirector : public Camera {
public:
    static constexpr size_t sceneDirCapacity = 200;
    static constexpr size_t nextSceneCapacity = 32;  // 31 characters and the terminator

    double trackTime = 0.0;  // when the track was last evaluated; also the fades' clock
    char sceneDir[sceneDirCapacity] = {};
    bool trackEnded = false;
    KeyTrack cameraTrack;
    char nextScene[nextSceneCapacity] = {};  // archive name of the next script, without the folder
    Quat orientation;
    float crosslookDistance = 0.0f;
    SceneObject* orientTarget = nullptr;   // the camera keeps looking at it
    SceneObject* crosslookFrom = nullptr;  // the camera stands behind it ...
    SceneObject* crosslookTo = nullptr;    // ... looking through it at this one
    bool worldPending = false;             // pendingWorld becomes current with the next script

    // The track step at sceneTime. When no segment holds the time the track has ended: sceneTime
    // and trackTime restart at 0 and trackEnded is set.
    void updateCamera();
    // After the objects moved: look at the orient target, or stand on the crosslook line.
    void aimCamera();
    // gluLookAt from position along look; the modelview matrix is expected to be the identity.
    void applyView() const;
    void loadSceneScript();

    void setSceneDir(const char* text);   // cut to what the field holds
    void setNextScene(const char* text);  // cut to what the field holds
};

extern SceneDirector director;
extern float timeScale;      // 1 + 0.5 x the TimeScale setting
extern World* pendingWorld;  // the world a "world" command named

// Before loading: the camera at (0, 0, 1500) looking down -z with +y up.
void placeCameraForLoading(SceneDirector& director);

// After loading, the random generator seeded: the dust on, the time scale, the clock at 0; the first
// scene ("scene0.txt" .. "scene3.txt"), the starting galaxy world and cycleCounter drawn in that
// order; that world made current (the catalogue's first world when no world carries the galaxy's
// name, none when the catalogue is empty); its scene read. With the Galaxy setting off the track is
// marked ended, so the first frame moves on to the galaxy scene's successor.
void startShow(SceneDirector& director);

// The frame's scene step: the clock advanced by timeScale x seconds, the camera moved, and at the end
// of the track the next script loaded and its first pose taken in the same frame.
void advanceScene(SceneDirector& director, double frameSeconds);
