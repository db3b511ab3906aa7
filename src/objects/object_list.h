#pragma once
// Objects in file order. Lists hold references; the objects belong to the store (keepObject).
#include "core/vec3.h"

#include <list>

class SceneObject;

using ObjectList = std::list<SceneObject*>;

void appendObject(ObjectList& list, SceneObject* object);
// The first object from the front whose name equals name exactly; none for the empty name.
SceneObject* findObject(const ObjectList& list, const char* name);
// The child's place at offset in the parent's frame: right, cross(right, look), look.
Vec3 followParent(const SceneObject& parent, const Vec3& offset);
