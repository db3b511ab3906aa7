/*
 * Matches a word against a fixed table of kind names. A kind with a type test is removed from the
 * dynamic objects, from every world's objects and from every environment's first and post passes.
 * "dust", which has no test, only sets the dust field's mode to none. Any other word removes the
 * objects whose name equals it.
 */
#include "kind_filter.h"

#include "objects/billboard.h"
#include "objects/dust_field.h"
#include "objects/flame.h"
#include "objects/flare.h"
#include "objects/mesh_object.h"
#include "objects/object_file.h"
#include "objects/particle_system.h"
#include "objects/sphere.h"
#include "scene/environment.h"
#include "scene/world_catalogue.h"

namespace {

using KindTest = bool (*)(const SceneObject*);

// The test uses dynamic_cast, so an object of a class derived from Kind also counts as that kind.
template <typename Kind>
bool isA(const SceneObject* object)
{
    return dynamic_cast<const Kind*>(object) != nullptr;
}

struct NamedKind {
    const char* name;
    KindTest test;  // nullptr for the dust, which is in no list
};

constexpr NamedKind kinds[] = {
    {"sphere", isA<Sphere>}, {"billboard", isA<Billboard>},   {"flare", isA<Flare>}, {"flame", isA<Flame>},
    {"mesh", isA<MeshObject>}, {"ps", isA<ParticleSystem>}, {"dust", nullptr},
};

const NamedKind* find(const std::string& name)
{
    for (const NamedKind& kind : kinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

}  // namespace

// Test is a template parameter, so the same sweep accepts both a function pointer from the table
// and the lambda that matches names.
template <typename Test>
void removeEverywhere(Test test)
{
    // A parent that is taken out stays alive in the object store, so riders keep a valid pointer.
    dynamicObjects.remove_if(test);
    for (auto& world : worldCatalogue)
        world->objects.remove_if(test);
    for (auto& environment : environmentList) {
        environment->firstPass.remove_if(test);
        environment->postPass.remove_if(test);
    }
}

void removeKindOrName(const std::string& name)
{
    const NamedKind* kind = find(name);
    if (!kind)
        removeEverywhere([&name](const SceneObject* object) { return name == object->name; });
    else if (!kind->test)
        dustField.mode = ParticleMode::None;
    else
        removeEverywhere(kind->test);
}
