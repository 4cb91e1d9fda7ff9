#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics3d/collision.h"
#include "platform/physics3d/touch_tracker.h"

namespace Varkel {

/// Gathers what touches what during a step, and afterwards calls the behaviours' contact hooks.
class ContactReporter {
public:
    /// A point between two solid colliders. The normal and the impulse are those on `a`.
    void AddContact(Collider& a, Collider& b, ContactPoint contact, Vector3 impulse, int subStep);

    /// Looks for overlaps with triggers and settles what `Deliver` has to say.
    void FinishStep(std::span<Collider* const> colliders);
    void Deliver();

    /// A collider that is switched off leaves without an exit, and nothing more is said of it in this step.
    void Forget(const Collider& collider);

private:
    /// `collision` is as `collision.thisCollider` sees it; for a trigger it only names the pair.
    struct Touch {
        Collision collision;
        int subStep = -1;  ///< That the contact points come from.
    };
    using Tracker = TouchTracker<Touch>;

    void FindOverlaps(std::span<Collider* const> colliders);
    /// Records an overlap of the pair if there is one; at least one of them is a trigger, and their boxes meet.
    void TestOverlap(Collider& a, Collider& b);
    bool IsCurrent(const Collision& collision) const;

    /// Calls `notify(object, collision)` for both sides' collider and body objects, each with its own view.
    template <class Notify>
    void TellBothSides(Collision& collision, Notify notify);

    Tracker _overlaps, _collisions;
    std::vector<Tracker::Change> _overlapChanges, _collisionChanges;
    std::vector<const Collider*> _forgotten;  ///< Since the last step finished.
    /// The pair that `AddContact` was last told of, and its touch in `_collisions`, which holds until the next pair.
    std::pair<const Collider*, const Collider*> _lastPair;
    Touch* _lastTouch = nullptr;

    /// A watched collider's extent along the axis of the sweep.
    struct Span {
        float start, end;
        Collider* collider;
    };
    // Kept from step to step for their storage only.
    std::vector<Collider*> _watched, _wide;
    std::vector<Span> _sweep;
    std::array<std::vector<const Span*>, 4> _open;
};

}  // namespace Varkel
