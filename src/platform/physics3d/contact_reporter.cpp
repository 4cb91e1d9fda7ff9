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

/// Half-widths; wider boxes meet every trigger's test, so that a floor does not keep the sweep's list long.
constexpr float kNarrow = 5;
/// More than the rounding of a box's ends, which the final test does not share.
constexpr float kSlack = 0.01f;

/// The sweep's lists of open spans.
enum { kMobileTriggers, kStaticTriggers, kMobileSolids, kStaticSolids };

}  // namespace

void ContactReporter::AddContact(Collider& a, Collider& b, ContactPoint contact, Vector3 impulse, int subStep) {
    // The points of a pair come one after the other.
    if (!_lastTouch || _lastPair != std::pair<const Collider*, const Collider*>(&a, &b)) {
        _lastTouch = &_collisions.Touch(a._fixture.id, b._fixture.id);
        _lastPair = {&a, &b};
    }
    Touch& touch = *_lastTouch;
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
    _lastTouch = nullptr;
    _collisionChanges = _collisions.Finish();
    _forgotten.clear();
}

void ContactReporter::FindOverlaps(std::span<Collider* const> colliders) {
    uint32_t watchedLayers = 0;
    for (const Collider* collider : colliders) {
        if (collider->_isTrigger) watchedLayers |= collider->_fixture.collidesWith | collider->_fixture.layerBit;
    }
    if (!watchedLayers) return;
    std::vector<Collider*>& watched = _watched;
    watched.clear();
    Vector3 low(kInfinity), high(-kInfinity);
    for (Collider* collider : colliders) {
        if ((collider->_fixture.layerBit & watchedLayers) && collider->IsDetectable()) {
            watched.push_back(collider);
            low = Min(low, collider->_worldBounds.center);
            high = Max(high, collider->_worldBounds.center);
        }
    }

    // One sweep along the widest axis meets each pair whose ends overlap there, and only pairs with a trigger in
    // them are looked at further. Wide boxes stand apart and are paired with every trigger.
    const Vector3 spread = high - low;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    _sweep.clear();
    _wide.clear();
    for (Collider* collider : watched) {
        const Bounds& bounds = collider->_worldBounds;
        const float start = bounds.center[axis] - bounds.extents[axis];
        if (!(bounds.extents[axis] <= kNarrow) || !std::isfinite(start)) {
            _wide.push_back(collider);
        } else {
            _sweep.push_back({start, bounds.center[axis] + bounds.extents[axis], collider});
        }
    }
    std::ranges::sort(_sweep, {}, &Span::start);

    // A pair needs a trigger in it, and something that moves: static colliders are only paired with mobile ones.
    for (auto& open : _open) open.clear();
    const auto close = [](std::vector<const Span*>& open, float before) {
        std::erase_if(open, [before](const Span* span) { return span->end + kSlack < before; });
    };
    const auto meet = [&](const Span& span, std::vector<const Span*>& open) {
        close(open, span.start);
        // Most pairs that the sweep meets end at their boxes, before the full test is called.
        for (const Span* other : open) {
            if (other->collider->_worldBounds.Intersects(span.collider->_worldBounds))
                TestOverlap(*other->collider, *span.collider);
        }
    };
    for (const Span& span : _sweep) {
        const bool isTrigger = span.collider->_isTrigger, isMobile = span.collider->IsMobile();
        meet(span, _open[kMobileTriggers]);
        if (isMobile) meet(span, _open[kStaticTriggers]);
        if (isTrigger) meet(span, _open[kMobileSolids]);
        if (isTrigger && isMobile) meet(span, _open[kStaticSolids]);
        _open[(isTrigger ? kMobileTriggers : kMobileSolids) + (isMobile ? 0 : 1)].push_back(&span);
    }
    for (size_t i = 0; i < _wide.size(); ++i) {
        Collider& wide = *_wide[i];
        for (const Span& span : _sweep) {
            if ((wide._isTrigger || span.collider->_isTrigger) &&
                wide._worldBounds.Intersects(span.collider->_worldBounds))
                TestOverlap(wide, *span.collider);
        }
        for (size_t j = i + 1; j < _wide.size(); ++j) {
            if ((wide._isTrigger || _wide[j]->_isTrigger) && wide._worldBounds.Intersects(_wide[j]->_worldBounds))
                TestOverlap(wide, *_wide[j]);
        }
    }
}

void ContactReporter::TestOverlap(Collider& a, Collider& b) {
    // Between two triggers, the one made first is the one that sees the other.
    const bool aSees = a._isTrigger && (!b._isTrigger || a._fixture.id < b._fixture.id);
    Collider& trigger = aSees ? a : b;
    Collider& other = aSees ? b : a;
    if (!(trigger.IsMobile() || other.IsMobile()) || (other._body && other._body == trigger._body)) return;
    if (!trigger._fixture.Meets(other._fixture) || !trigger._worldShape.Overlaps(other._worldShape)) return;
    _overlaps.Touch(trigger._fixture.id, other._fixture.id).collision = {.collider = &other, .thisCollider = &trigger};
}

void ContactReporter::Forget(const Collider& collider) {
    _lastTouch = nullptr;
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
