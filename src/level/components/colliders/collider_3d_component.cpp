/*
 * Builds the 3D collider on start and turns physics callbacks into the component's outputs.
 * Trigger contacts, solid contacts and collisions of linked bodies all meet in OnEnter and OnExit,
 * which filter them before the base class decides whether to fire.
 */
#include "level/components/colliders/collider_3d_component.h"

#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/physics_material.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel {

VARKEL_COMPONENT(Collider3DComponent, _disabled, _parent, _connections, rotation, isTrigger, material, mode, activation,
                 shape, hasRigidbody, layer, layerMask);

void Collider3DComponent::Data::Start(const InitArgs& args) {
    BaseColliderData::Start(args);
    // The base start has already run, so linked bodies are listened to even without a shape of its
    // own.
    if (shape.shape == Collider3DShape::Shape::None) return;

    SceneObject& object = CreateObject("trigger3D", args);
    _collider = shape.AddCollider(object);
    _collider->SetTrigger(isTrigger);
    _collider->SetEnabled(!_disabled);
    _collider->SetMaterial(material.Get());
    if (hasRigidbody) object.AddComponent<Rigidbody>().SetKinematic(true);
    // A trigger reports through trigger callbacks and a solid collider through collision
    // callbacks, so the relay has to match the collider's kind.
    if (isTrigger) {
        object.AddComponent<TriggerCallbacks>().listener = this;
    } else {
        object.AddComponent<CollisionCallbacks>().listener = this;
    }
}

Collider* Collider3DComponent::Data::GetCollider() const {
    return _collider.Get();
}

void Collider3DComponent::Data::ListenTo(const Value& body) {
    _callbacks = InputObject<Rigidbody>(body).GetSceneObject().AddComponent<CollisionCallbacks>();
    _callbacks->listener = this;
}

void Collider3DComponent::Data::SetContactsEnabled(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
}

void Collider3DComponent::Data::CollisionEnter(CollisionCallbacks&, const Collision& collision) {
    OnEnter(*collision.collider);
}

void Collider3DComponent::Data::CollisionExit(CollisionCallbacks&, const Collision& collision) {
    OnExit(*collision.collider);
}

void Collider3DComponent::Data::OnEnter(Collider& other) {
    // With a layer mask of 5, binary 101, only colliders on layers 0 and 2 pass; -1 has every bit
    // set and lets all layers through.
    if (!Counts(other)) return;
    // Contacts go off before the output fires, so an enable input sent in response is not undone
    // here.
    if (activation == Activation::OneTime) {
        SetContactsEnabled(false);
        if (_callbacks) _callbacks->listener = nullptr;
    }
    Enter(other.AttachedBody());
}

void Collider3DComponent::Data::OnExit(Collider& other) {
    if (Counts(other)) Exit(other.AttachedBody());
}

}  // namespace Varkel
