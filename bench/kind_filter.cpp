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

bool knownKind(const std::string& kind) { return find(kind) != nullptr; }

void removeKind(const std::string& name)
{
    const NamedKind* kind = find(name);
    if (!kind)
        return;
    if (!kind->test) {
        dustField.mode = ParticleMode::None;
        return;
    }
    // A parent that is taken out stays alive in the object store, so riders keep a valid pointer.
    dynamicObjects.remove_if(kind->test);
    for (auto& world : worldCatalogue)
        world->objects.remove_if(kind->test);
    for (auto& environment : environmentList) {
        environment->firstPass.remove_if(kind->test);
        environment->postPass.remove_if(kind->test);
    }
}
