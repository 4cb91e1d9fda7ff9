#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

class Component;

/// Places one copy of a template, and lets the first `IComponentExtension` on its root join the level.
class PrefabSpawnerComponent : public ComponentKind<PrefabSpawnerComponent> {
    VARKEL_TYPE(PrefabSpawnerComponent, ComponentDefinition);

public:
    /// Any input not listed answers with the copy's transform.
    enum Input { kGetTransform, kGetRigidbody, kActivate, kDeactivate, kGetRigidbody2D };

    /// Base of every spawner of a single object. Its `Start` must set `_instance`, as `Spawn` does.
    class BaseData : public BaseComponent, public IRotationOwner, public IChild {
        VARKEL_TYPE(BaseData, BaseComponent);

    public:
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        Quaternion Rotation() const override { return _rotation; }
        void SetRotation(Quaternion rotation) override { _rotation = rotation; }
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }

        /// The copy's scale, whatever the scale of its parent.
        Vector3 Scale() const { return _scale; }
        void SetScale(Vector3 scale) { _scale = scale; }

        /// The spawned object; null before the start and once it is destroyed.
        Transform* GetInstance() const;

    protected:
        /// Copies the object of `source` under the parent, places and activates the copy, and starts its extension.
        Transform& Spawn(const Component& source, const InitArgs& args);

        Quaternion _rotation = kIdentity;
        Vector3 _scale = kOne;
        ElementReference _parent;
        Ref<Transform> _instance;
    };

    class Data : public BaseData, public IParent {
        VARKEL_TYPE(Data, BaseData);

    public:
        Ref<Component> res;  ///< Any component of the template.

        void Start(const InitArgs& args) override;
        Transform* PrefabReference() const override;
        Transform* GetTransform() const override { return GetInstance(); }
    };
};

}  // namespace Varkel
