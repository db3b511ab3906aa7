/*
 * Cuts names to their fixed field and keeps every object in one store until it is cleared.
 */
#include "objects/scene_object.h"

#include <cstring>
#include <vector>

void SceneObject::setName(const char* text)
{
    std::strncpy(name, text ? text : "", nameCapacity - 1);
    // strncpy adds no terminator when the text has 14 or more characters, so the last byte is set
    // here.
    name[nameCapacity - 1] = '\0';
}

namespace {

std::vector<std::unique_ptr<SceneObject>>& store()
{
    static std::vector<std::unique_ptr<SceneObject>> objects;
    return objects;
}

}  // namespace

SceneObject* keepObject(std::unique_ptr<SceneObject> object)
{
    store().push_back(std::move(object));
    return store().back().get();
}

void releaseKeptObjects() { store().clear(); }
