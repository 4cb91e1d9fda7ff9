/*
 * Builds the 2D collider on start and reports its contacts, and those of linked bodies, through
 * OnEnter and OnExit. Two flags gate these besides the collider's own enabled state, since a
 * linked body's collisions go on when this collider is off. Both flags begin false, so nothing is
 * reported until Start raises them.
 */
#include "level/components/colliders/collider_component.h"

#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/collision_2d.h"
#include "platform/physics2d/physics_material_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel {

VARKEL_COMPONENT(ColliderComponent, _parent, _disabled, _connections, shape, rotation, isTrigger, points, layer,
                 layerMask, material, mode, activation);

void ColliderComponent::Data::Start(const InitArgs& args) {
    BaseColliderData::Start(args);
    if (shape.shape != Collider2DShape::Shape::None) {
        SceneObject& object = CreateObject("trigger", args);
        _collider = shape.AddCollider(object);
        _collider->SetIsTrigger(isTrigger);
        _collider->SetSharedMaterial(material);
        if (isTrigger) {
            object.AddComponent<Trigger2DCallbacks>().listener = this;
        } else {
            object.AddComponent<Collision2DCallbacks>().listener = this;
        }
    }
    // Stands outside the shape check because a component without a shape still needs its flags
    // raised to hear linked bodies.
    SetContactsEnabled(!_disabled);
}

Collider2D* ColliderComponent::Data::GetCollider() const {
    return _collider.Get();
}

void ColliderComponent::Data::ListenTo(const Value& body) {
    InputObject<Rigidbody2D>(body).GetSceneObject().AddComponent<Collision2DCallbacks>().listener = this;
}

void ColliderComponent::Data::SetContactsEnabled(bool enabled) {
    // Raising both flags also rearms a one-time component that has already fired.
    _enterEnabled = _exitEnabled = enabled;
    if (_collider) _collider->SetEnabled(enabled);
}

void ColliderComponent::Data::CollisionEnter2D(Collision2DCallbacks&, const Collision2D& collision) {
    OnEnter(*collision.collider);
}

void ColliderComponent::Data::CollisionExit2D(Collision2DCallbacks&, const Collision2D& collision) {
    OnExit(*collision.collider);
}

void ColliderComponent::Data::OnEnter(Collider2D& other) {
    if (!_enterEnabled || !Counts(other)) return;
    // Only the enter flag drops here. Calling SetContactsEnabled(false) would clear the exit flag
    // too, and the exit that follows would be lost.
    if (activation == Activation::OneTime) {
        _enterEnabled = false;
        if (_collider) _collider->SetEnabled(false);
    }
    Enter(other.AttachedRigidbody());
}

void ColliderComponent::Data::OnExit(Collider2D& other) {
    if (!_exitEnabled || !Counts(other)) return;
    // Enter and exit are spent separately: if A and B enter, then A and B leave, the outputs are
    // one enter for A and one exit for A.
    if (activation == Activation::OneTime) _exitEnabled = false;
    Exit(other.AttachedRigidbody());
}

}  // namespace Varkel
