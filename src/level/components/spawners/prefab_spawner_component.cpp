/*
 * Spawns a single copy and answers inputs about it. `Data::Start` hands the template to
 * `BaseData::Spawn`, which stores the copy's transform in `_instance`. `HandleInput` and
 * `GetInstance` work from that, so inputs that use the object need the spawn to have happened.
 */
#include "level/components/spawners/prefab_spawner_component.h"

#include "platform/physics2d/rigidbody_2d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

VARKEL_FIELDS(PrefabSpawnerComponent::BaseData, _rotation, _scale, _parent);
VARKEL_COMPONENT(PrefabSpawnerComponent, res);

Value PrefabSpawnerComponent::BaseData::HandleInput(ILogicComponent*, int index, const Value&) {
    switch (index) {
        case kGetRigidbody: return _instance->GetComponent<Rigidbody>();
        case kGetRigidbody2D: return _instance->GetComponent<Rigidbody2D>();
        case kActivate:
        // Both cases share the call; the comparison is true for `kActivate` alone.
        case kDeactivate: _instance->GetSceneObject().SetActive(index == kActivate); return {};
        default: return _instance;
    }
}

Transform* PrefabSpawnerComponent::BaseData::GetInstance() const {
    return _instance.Get();
}

Transform& PrefabSpawnerComponent::BaseData::Spawn(const Component& source, const InitArgs& args) {
    // Dividing by the parent's scale cancels it: under a scale of 2, position 6 becomes 3 and
    // scale 1 becomes 0.5.
    const auto place = [&](SceneObject& copy) {
        const Vector3 parentScale = args.parentTr->LocalScale();
        _instance = copy.GetTransform();
        _instance->SetLocalPose({position / parentScale, _rotation});
        _instance->SetLocalScale(_scale / parentScale);
    };
    SceneObject& copy = Instantiate(source.GetSceneObject(), {.parent = args.parentTr.Get(), .prepare = place});
    copy.SetActive(true);
    // Comes last, so that the extension starts with `_instance` set and the copy switched on.
    if (auto* extension = copy.GetComponent<IComponentExtension>()) extension->Start(args);
    return *_instance;
}

void PrefabSpawnerComponent::Data::Start(const InitArgs& args) {
    Spawn(*res, args);
}

Transform* PrefabSpawnerComponent::Data::PrefabReference() const {
    return res ? &res->GetTransform() : nullptr;
}

}  // namespace Varkel
