#pragma once
// What every world object shares: a place, an own frame, a track, textures, a name and whether it
// takes part in the current scene; drawn with render and advanced with update once per frame.
#include "core/key_track.h"
#include "core/vec3.h"
#include "resources/texture.h"

#include <memory>

class Camera;

class SceneObject {
public:
    static constexpr int nameCapacity = 15;  // 14 characters and the terminator

    virtual ~SceneObject() = default;
    virtual void render(const Camera& camera) = 0;
    virtual void update(double seconds) = 0;

    Vec3 position;
    // The own frame: look and right, as the identity orientation of a track gives them.
    Vec3 look{1, 0, 0};
    Vec3 right{0, -1, 0};
    KeyTrack track;
    float angle = 0.0f;
    Texture texture = 0;
    Texture detailTexture = 0;
    char name[nameCapacity] = {};
    bool textured = false;
    bool detailTextured = false;
    bool active = true;

    // Stores name cut to what the field holds.
    void setName(const char* text);
};

// Objects live until the process ends; the store owns them so they are released at exit.
SceneObject* keepObject(std::unique_ptr<SceneObject> object);
// Destroys every kept object, for a process that reads content again and again (the fuzzer).
// Every list and reference that holds them must be let go first.
void releaseKeptObjects();
