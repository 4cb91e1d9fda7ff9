#include "platform/physics3d/contact_reporter.h"

#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
namespace {

/// By `TouchPhase`.
constexpr std::array kTriggerHooks{&Behaviour::OnTriggerEnter, &Behaviour::OnTriggerStay, &Behaviour::OnTriggerExit};
constexpr std::array kCollisionHooks{&Behaviour::OnCollisionEnter, &Behaviour::OnCollisionStay,
                                     &Behaviour::OnCollisionExit};

Vector3 VelocityOf(const Collider& collider) {
    return collider.AttachedBody() ? collider.AttachedBody()->Velocity() : kZero;
}

void SwapSides(Collision& collision) {
    std::swap(collision.collider, collision.thisCollider);
    collision.impulse = -collision.impulse;
    collision.relativeVelocity = -collision.relativeVelocity;
    for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
}

}  // namespace

void ContactReporter::AddContact(Collider& a, Collider& b, ContactPoint contact, Vector3 impulse, int subStep) {
    Touch& touch = _collisions.Touch(a._fixture.id, b._fixture.id);
    Collision& collision = touch.collision;
    if (!collision.collider) {
        collision = {.collider = &b, .thisCollider = &a, .relativeVelocity = VelocityOf(b) - VelocityOf(a)};
    }
    if (std::exchange(touch.subStep, subStep) != subStep) collision.contacts.clear();
    const float side = collision.thisCollider == &a ? 1.f : -1.f;
    collision.contacts.push_back({contact.point, contact.normal * side});
    collision.impulse += impulse * side;
}

void ContactReporter::FinishStep(std::span<Collider* const> colliders) {
    FindOverlaps(colliders);
    _overlapChanges = _overlaps.Finish();
    _collisionChanges = _collisions.Finish();
    _forgotten.clear();
}

void ContactReporter::FindOverlaps(std::span<Collider* const> colliders) {
    uint32_t watchedLayers = 0;
    for (const Collider* collider : colliders) {
        if (collider->_isTrigger) watchedLayers |= collider->_fixture.collidesWith | collider->_fixture.layerBit;
    }
    std::vector<Collider*> watched;
    for (Collider* collider : colliders) {
        if ((collider->_fixture.layerBit & watchedLayers) && collider->IsDetectable()) watched.push_back(collider);
    }

    for (Collider* trigger : watched) {
        if (!trigger->_isTrigger) continue;
        for (Collider* other : watched) {
            if (!trigger->_worldBounds.Intersects(other->_worldBounds)) continue;
            if (other->_isTrigger && other->_fixture.id <= trigger->_fixture.id) continue;  // Each pair once.
            if (!(trigger->IsMobile() || other->IsMobile()) || (other->_body && other->_body == trigger->_body))
                continue;
            if (!trigger->_fixture.Meets(other->_fixture) || !trigger->_worldShape.Overlaps(other->_worldShape))
                continue;
            _overlaps.Touch(trigger->_fixture.id, other->_fixture.id).collision = {.collider = other,
                                                                                   .thisCollider = trigger};
        }
    }
}

void ContactReporter::Forget(const Collider& collider) {
    _overlaps.Forget(collider._fixture.id);
    _collisions.Forget(collider._fixture.id);
    if (!_overlapChanges.empty() || !_collisionChanges.empty()) _forgotten.push_back(&collider);
}

bool ContactReporter::IsCurrent(const Collision& collision) const {
    return std::ranges::none_of(_forgotten, [&](const Collider* collider) {
        return collider == collision.collider || collider == collision.thisCollider;
    });
}

template <class Notify>
void ContactReporter::TellBothSides(Collision& collision, Notify notify) {
    // Asked once for both sides, so that a pickup that hides itself is still seen by whoever picked it up.
    if (!IsCurrent(collision)) return;
    const std::array bodies{collision.thisCollider->AttachedBody(), collision.collider->AttachedBody()};
    for (int side = 0; side < 2; ++side, SwapSides(collision)) {
        collision.body = bodies[1 - side];
        SceneObject& object = collision.thisCollider->GetSceneObject();
        notify(object, collision);
        if (bodies[side] && &bodies[side]->GetSceneObject() != &object)
            notify(bodies[side]->GetSceneObject(), collision);
    }
}

void ContactReporter::Deliver() {
    for (auto& [phase, touch] : _overlapChanges) {
        TellBothSides(touch.collision,
                      [hook = kTriggerHooks[size_t(phase)]](SceneObject& object, const Collision& pair) {
                          Behaviour::Broadcast(object, hook, *pair.collider);
                      });
    }
    for (auto& [phase, touch] : _collisionChanges) {
        if (phase == TouchPhase::Exit) {
            touch.collision = {.collider = touch.collision.collider, .thisCollider = touch.collision.thisCollider};
        }
        TellBothSides(touch.collision,
                      [hook = kCollisionHooks[size_t(phase)]](SceneObject& object, const Collision& pair) {
                          Behaviour::Broadcast(object, hook, pair);
                      });
    }
    _overlapChanges.clear();
    _collisionChanges.clear();
}

}  // namespace Varkel
