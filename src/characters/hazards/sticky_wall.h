#pragma once

#include "platform/base/ordered_map.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {
class HoldableCharacter;

/// Holds every hold piece of a living character where it entered the trigger, for good.
class StickyWall : public Behaviour {
    VARKEL_TYPE(StickyWall, Behaviour);

    /// Speed for each unit that a body has slipped.
    float pullForce = 0;
    bool killCharacter = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    /// Where each is stuck, in the wall's space.
    OrderedMap<Ref<Rigidbody>, Vector3> _bodies;
    /// The characters with a body stuck here, told so while the wall stands.
    std::vector<Ref<HoldableCharacter>> _holding;
};

}  // namespace Varkel::Kolvark
