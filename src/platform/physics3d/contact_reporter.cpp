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

/// Finds, among many boxes, those that may meet a given one, by where they lie along the axis that spreads them most.
class SweepLine {
public:
    explicit SweepLine(std::span<const Bounds> boxes) {
        Vector3 low(kInfinity), high(-kInfinity);
        for (const Bounds& bounds : boxes) {
            low = Min(low, bounds.center);
            high = Max(high, bounds.center);
        }
        const Vector3 spread = high - low;
        _axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Bounds& bounds = boxes[i];
            const float start = bounds.center[_axis] - bounds.extents[_axis];
            if (!(bounds.extents[_axis] <= kNarrow) || !std::isfinite(start)) {
                _wide.push_back(i);
                continue;
            }
            _starts.push_back({start, i});
            _widest = std::max(_widest, bounds.extents[_axis] * 2);
        }
        std::ranges::sort(_starts, {}, &Start::at);
    }

    /// Fills `near` with the indices of the boxes that may meet `bounds`, in their order, and no others that do.
    void Find(const Bounds& bounds, std::vector<size_t>& near) const {
        near = _wide;
        const float from = bounds.center[_axis] - bounds.extents[_axis] - _widest - kSlack;
        const float to = bounds.center[_axis] + bounds.extents[_axis] + kSlack;
        const auto first = std::ranges::lower_bound(_starts, from, {}, &Start::at);
        for (auto start = first; start != _starts.end() && start->at <= to; ++start) near.push_back(start->index);
        std::ranges::sort(near);
    }

private:
    /// Half-widths; wider boxes are always taken, so that a floor does not make the search look everywhere.
    static constexpr float kNarrow = 5;
    /// More than the rounding of a box's ends, which the final test does not share.
    static constexpr float kSlack = 0.01f;

    struct Start {
        float at;
        size_t index;
    };

    int _axis = 0;
    float _widest = 0;
    std::vector<Start> _starts;
    std::vector<size_t> _wide;
};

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

    std::vector<Bounds> boxes;
    for (const Collider* collider : watched) boxes.push_back(collider->_worldBounds);
    const SweepLine line(boxes);
    std::vector<size_t> near;
    for (Collider* trigger : watched) {
        if (!trigger->_isTrigger) continue;
        line.Find(trigger->_worldBounds, near);
        for (const size_t index : near) {
            Collider* other = watched[index];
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
