#pragma once

#include "core/glue/contact_callbacks.h"
#include "level/components/colliders/base_collider_data.h"
#include "level/components/colliders/collider_3d_shape.h"

namespace Varkel {

class PhysicsMaterial;

/// A 3D trigger zone or solid block that reports what enters and leaves it.
class Collider3DComponent : public ComponentKind<Collider3DComponent> {
    VARKEL_TYPE(Collider3DComponent, ComponentDefinition);

public:
    static Collider3DShape DefaultShape() { return {}; }

    class Data : public BaseColliderData, public TriggerListener, public CollisionListerner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        Ref<PhysicsMaterial> material;
        Collider3DShape shape = DefaultShape();
        bool hasRigidbody = false;  ///< Gives the collider a kinematic body.

        void Start(const InitArgs& args) override;

        /// Null before the start and for the shape `None`.
        Collider* GetCollider() const;
        bool IsEmpty() const { return AllAtOrigin(shape.points); }

    private:
        void ListenTo(const Value& body) override;
        void SetContactsEnabled(bool enabled) override;
        void TriggerEnter(TriggerCallbacks&, Collider& other) override { OnEnter(other); }
        void TriggerExit(TriggerCallbacks&, Collider& other) override { OnExit(other); }
        void CollisionEnter(CollisionCallbacks& sender, const Collision& collision) override;
        void CollisionExit(CollisionCallbacks& sender, const Collision& collision) override;
        void OnEnter(Collider& other);
        void OnExit(Collider& other);

        Ref<Collider> _collider;
        Ref<CollisionCallbacks> _callbacks;  ///< The relay last put on another body.
    };
};

}  // namespace Varkel
