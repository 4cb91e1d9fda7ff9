#pragma once

#include "core/effects/reusable_reference.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

/// Plays a pooled effect at its place, or wherever a link says.
class EffectComponent : public ComponentKind<EffectComponent> {
    VARKEL_TYPE(EffectComponent, ComponentDefinition);

public:
    /// `kPlay` and `kPlayAt` (which takes a local position) answer with the effect's transform, or none.
    enum Input { kPlay, kStop, kStopImmediately, kPlayAt };

    class Data : public BaseComponent, public IChild, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        ReusableReference effect;
        bool playOnAwake = false;
        Vector3 scale = kOne;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        Transform* PrefabReference() const override;
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }

        /// Spawns the effect at a local position under `parent`; null without a template.
        Transform* Play(Vector3 localPosition, Transform* parent);

    private:
        ElementReference _parent;
        Quaternion rotation = kIdentity;
        Ref<Transform> _tr;
    };
};

}  // namespace Varkel
