#pragma once
// An object that draws nothing and notes each render and update in one shared call list, so tests
// can see which objects the show touched and in what order.
#include "objects/scene_object.h"

#include <string>
#include <vector>

class RecordingObject : public SceneObject {
public:
    // "render <name>" or "update <name>", in call order, across every recording object.
    static std::vector<std::string>& calls()
    {
        static std::vector<std::string> list;
        return list;
    }

    explicit RecordingObject(const char* objectName) { setName(objectName); }
    void render(const Camera&) override { calls().push_back(std::string("render ") + name); }
    void update(double seconds) override
    {
        lastSeconds = seconds;
        calls().push_back(std::string("update ") + name);
    }

    double lastSeconds = -1.0;
};
