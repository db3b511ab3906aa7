/*
 * Keeps objects in list order, finds one by its exact name and places a child within a parent's
 * frame.
 */
#include "objects/object_list.h"

#include "objects/scene_object.h"

#include <cstring>

void appendObject(ObjectList& list, SceneObject* object) { list.push_back(object); }

SceneObject* findObject(const ObjectList& list, const char* name)
{
    if (!name || !*name)
        return nullptr;
    for (SceneObject* object : list)
        if (std::strcmp(object->name, name) == 0)
            return object;
    return nullptr;
}

// An offset of (1, 0, 2) gives position + right + 2 * look.
Vec3 followParent(const SceneObject& parent, const Vec3& offset)
{
    const Vec3 side = cross(parent.right, parent.look);
    return parent.position + offset.x * parent.right + offset.y * side + offset.z * parent.look;
}
