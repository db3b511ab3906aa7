// The object store: kept objects live until released, all at once.
#include "objects/scene_object.h"

#include <gtest/gtest.h>

namespace {

// Each instance raises the shared count when built and lowers it when destroyed, so the count
// shows how many are still alive.
class CountedObject : public SceneObject {
public:
    explicit CountedObject(int& alive) : alive_(alive) { ++alive_; }
    ~CountedObject() override { --alive_; }
    void render(const Camera&) override {}
    void update(double) override {}

private:
    // The counter is held by reference and must outlive every CountedObject.
    int& alive_;
};

TEST(KeptObjects, LiveUntilReleasedThenAllGoTogether)
{
    int alive = 0;
    // keepObject takes ownership of the unique_ptr and hands back a raw pointer that stays valid
    // until the store is released.
    SceneObject* first = keepObject(std::make_unique<CountedObject>(alive));
    SceneObject* second = keepObject(std::make_unique<CountedObject>(alive));
    EXPECT_NE(first, second);
    EXPECT_EQ(alive, 2);
    // One release destroys every kept object at once.
    releaseKeptObjects();
    EXPECT_EQ(alive, 0);
    // The store can be used again after a release.
    keepObject(std::make_unique<CountedObject>(alive));
    EXPECT_EQ(alive, 1);
    releaseKeptObjects();
    EXPECT_EQ(alive, 0);
}

}  // namespace
