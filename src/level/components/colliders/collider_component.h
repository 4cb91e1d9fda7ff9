#pragma once

#include "core/glue/contact_callbacks.h"
#include "level/components/colliders/base_collider_data.h"
#include "level/components/colliders/collider_2d_shape.h"

namespace Varkel {

class PhysicsMaterial2D;

/// A 2D trigger zone or solid block that reports what enters and leaves it.
class ColliderComponent : public ComponentKind<ColliderComponent> {
    VARKEL_TYPE(ColliderComponent, ComponentDefinition);

public:
    using FilterMode = BaseColliderData::FilterMode;
    using Activation = BaseColliderData::Activation;

    static Collider2DShape DefaultShape() { return {}; }

    class Data : public BaseColliderData, public Trigger2DListener, public Collision2DListerner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        Collider2DShape shape = DefaultShape();
        std::vector<Vector2> points;  ///< Kept with the record; the collider is made from `shape`.
        Ref<PhysicsMaterial2D> material;

        void Start(const InitArgs& args) override;

        /// Null before the start and for the shape `None`.
        Collider2D* GetCollider() const;
        const std::vector<Vector2>& Points() const { return points; }
        bool IsEmpty() const { return AllAtOrigin(shape.points); }

    private:
        void ListenTo(const Value& body) override;
        void SetContactsEnabled(bool enabled) override;
        void TriggerEnter2D(Trigger2DCallbacks&, Collider2D& other) override { OnEnter(other); }
        void TriggerExit2D(Trigger2DCallbacks&, Collider2D& other) override { OnExit(other); }
        void CollisionEnter2D(Collision2DCallbacks& sender, const Collision2D& collision) override;
        void CollisionExit2D(Collision2DCallbacks& sender, const Collision2D& collision) override;
        void OnEnter(Collider2D& other);
        void OnExit(Collider2D& other);

        Ref<Collider2D> _collider;
        bool _enterEnabled = false;
        bool _exitEnabled = false;
    };
};

}  // namespace Varkel
