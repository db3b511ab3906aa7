/*
 * Gives each scene test fresh process-wide scene state and puts it back afterwards. SetUp
 * snapshots the globals into a Saved record, resets them and routes error boxes into a static
 * list; TearDown clears the shared lists and copies the snapshot back. ScriptArchive rewrites its
 * whole temporary archive on every add and points ResourceFile at it while it lives. makeTrack
 * builds prepared keyframe tracks from plain specs, and the expect helpers compare vectors and
 * rotations within a tolerance.
 */
#include "support/scene_fixture.h"

#include "core/error_box.h"
#include "core/scene_clock.h"
#include "core/settings.h"
#include "objects/object_file.h"
#include "resources/resource_file.h"
#include "scene/environment.h"
#include "scene/scene_director.h"
#include "scene/scene_events.h"
#include "scene/scene_script.h"
#include "scene/script_opener.h"
#include "scene/world_catalogue.h"

#include <cmath>

// Every ResourceFile opened while this archive lives reads the temporary file, even before any
// entry has been added.
ScriptArchive::ScriptArchive() { ResourceFile::setArchivePath(file_.path().c_str()); }

// Points back at the fixed name "data.ssd", not at whatever path was set before this archive was
// made.
ScriptArchive::~ScriptArchive() { ResourceFile::setArchivePath("data.ssd"); }

ScriptArchive& ScriptArchive::add(const std::string& name, const std::string& content)
{
    // A duplicate name replaces the content of every matching entry and keeps its position; a new
    // name goes at the end.
    bool replaced = false;
    for (auto& [entryName, entryContent] : entries_)
        if (entryName == name) {
            entryContent = content;
            replaced = true;
        }
    if (!replaced)
        entries_.emplace_back(name, content);
    // The archive is rebuilt from all entries and rewritten on each call, so after add("a",
    // x).add("a", y) the file holds one entry a with content y.
    TestArchive archive;
    for (const auto& [entryName, entryContent] : entries_)
        archive.stored(entryName, entryContent);
    // A failed write counts as a test failure but still returns, so chained adds go on.
    EXPECT_TRUE(archive.writeTo(file_.path()));
    return *this;
}

KeyTrack makeTrack(const std::vector<KeySpec>& keys)
{
    KeyTrack track;
    for (const KeySpec& spec : keys) {
        auto key = std::make_unique<Keyframe>();
        key->time = spec.time;
        key->position = spec.position;
        key->orientation = spec.orientation;
        key->freeze = spec.freeze;
        track.push_back(std::move(key));
    }
    // The track is prepared once, after all keys are in.
    prepareTrack(track);
    return track;
}

// Static so that the lambda installed in SetUp can reach it without capturing anything.
std::vector<std::string> SceneTest::errorBoxes;

// Each member's initializer reads the matching global, so making a Saved takes the snapshot; it
// must be made before anything is reset.
struct SceneTest::Saved {
    Settings settings = ::settings;
    int32_t cycleCounter = ::cycleCounter;
    float sceneTime = ::sceneTime;
    float timeScale = ::timeScale;
    bool fogEnabled = ::fogEnabled;
    bool dustEnabled = ::dustEnabled;
    SceneFades sceneFades = ::sceneFades;
    World* currentWorld = ::currentWorld;
    World* pendingWorld = ::pendingWorld;
};

void SceneTest::SetUp()
{
    // The snapshot comes first, before the resets below overwrite the values TearDown restores.
    saved_ = std::make_shared<Saved>();
    sceneTime = 0.0f;
    timeScale = 1.0f;
    cycleCounter = 0;
    fogEnabled = false;
    dustEnabled = true;
    sceneFades.reset();
    currentWorld = nullptr;
    pendingWorld = nullptr;
    // These lists are not saved; TearDown clears them again rather than restoring them.
    dynamicObjects.clear();
    worldCatalogue.clear();
    environmentList.clear();
    errorBoxes.clear();
    forgetReportedScripts();
    // Each box shown during the test is appended as caption, a bar, then text; caption "Script"
    // with text "bad line" becomes "Script|bad line".
    setErrorBoxHandler([](const char* caption, const char* text) {
        errorBoxes.push_back(std::string(caption) + "|" + text);
    });
}

void SceneTest::TearDown()
{
    // settings is restored below even though SetUp never resets it, so a test may change it
    // freely.
    setErrorBoxHandler(nullptr);
    setSceneListener({});
    // worldCatalogue owns its worlds, so clearing it frees those made by addWorld; currentWorld
    // and pendingWorld then get their saved pointers back.
    dynamicObjects.clear();
    worldCatalogue.clear();
    environmentList.clear();
    settings = saved_->settings;
    cycleCounter = saved_->cycleCounter;
    sceneTime = saved_->sceneTime;
    timeScale = saved_->timeScale;
    fogEnabled = saved_->fogEnabled;
    dustEnabled = saved_->dustEnabled;
    sceneFades = saved_->sceneFades;
    currentWorld = saved_->currentWorld;
    pendingWorld = saved_->pendingWorld;
}

StillObject& SceneTest::addDynamic(const char* name, Vec3 where)
{
    // The fixture owns the object through objects_; dynamicObjects gets only the raw pointer, and
    // TearDown clears that list before objects_ is destroyed.
    objects_.push_back(std::make_unique<StillObject>(name, where));
    appendObject(dynamicObjects, objects_.back().get());
    return *objects_.back();
}

World& SceneTest::addWorld(const char* name, const char* sceneDir)
{
    // The returned reference stays valid when more worlds are added, since the catalogue holds
    // unique_ptrs, until TearDown clears it.
    worldCatalogue.push_back(std::make_unique<World>());
    World& world = *worldCatalogue.back();
    world.setName(name);
    world.setSceneDir(sceneDir);
    return world;
}

void expectVecNear(const Vec3& got, const Vec3& expected, float tolerance)
{
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
    EXPECT_NEAR(got.z, expected.z, tolerance);
}

void expectSameRotation(const Quat& got, const Quat& expected, float tolerance)
{
    // d is the four-component dot product; when it is negative, expected is compared as -expected.
    // For example, got (0,0,0,1) and expected (0,0,0,-1) give d = -1, and w then compares 1 with
    // 1.
    const float d = got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w;
    const float sign = d < 0.0f ? -1.0f : 1.0f;
    EXPECT_NEAR(got.x, sign * expected.x, tolerance);
    EXPECT_NEAR(got.y, sign * expected.y, tolerance);
    EXPECT_NEAR(got.z, sign * expected.z, tolerance);
    EXPECT_NEAR(got.w, sign * expected.w, tolerance);
}
