#pragma once
// What the scene tests share: objects that draw nothing, an archive of scripts written by the test,
// and a fixture that gives every test the show's process-wide state fresh and puts it back after.
#include "core/key_track.h"
#include "objects/scene_object.h"
#include "support/test_archive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class World;

// A named object that only stands somewhere.
class StillObject : public SceneObject {
public:
    explicit StillObject(const char* objectName, Vec3 where = {})
    {
        setName(objectName);
        position = where;
    }
    void render(const Camera&) override {}
    void update(double) override {}
};

// Text entries packed stored into a temporary archive that every ResourceFile reads.
class ScriptArchive {
public:
    ScriptArchive();
    ~ScriptArchive();
    ScriptArchive(const ScriptArchive&) = delete;
    ScriptArchive& operator=(const ScriptArchive&) = delete;

    // Adds the entry, or replaces the content of the entry of that name.
    ScriptArchive& add(const std::string& name, const std::string& content);

private:
    TempFile file_{"scene"};
    std::vector<std::pair<std::string, std::string>> entries_;
};

// A key for tracks built in code.
struct KeySpec {
    float time;
    Vec3 position;
    Quat orientation{0, 0, 0, 1};
    bool freeze = false;
};
KeyTrack makeTrack(const std::vector<KeySpec>& keys);  // prepared

// The scene's globals as the program starts them, restored after each test; the dynamic objects
// and error boxes are recorded here.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A dynamic object the scripts can name; it lives as long as the test.
    StillObject& addDynamic(const char* name, Vec3 where = {});
    // A world in the catalogue.
    World& addWorld(const char* name, const char* sceneDir);

    ScriptArchive archive_;
    static std::vector<std::string> errorBoxes;  // "caption|text" of every box shown

private:
    std::vector<std::unique_ptr<StillObject>> objects_;
    struct Saved;
    std::shared_ptr<Saved> saved_;
};

void expectVecNear(const Vec3& got, const Vec3& expected, float tolerance = 1e-5f);
// Quaternions q and -q are the same rotation.
void expectSameRotation(const Quat& got, const Quat& expected, float tolerance = 1e-5f);
