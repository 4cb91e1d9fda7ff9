#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class ParticleSystem;
}

namespace Varkel::Kolvark {

class HandCharacter;
class Holdable;

/// Sits on a skin's root and adds to what the hand does while it wears that skin.
class BaseHandFeature : public Behaviour {
    VARKEL_TYPE(BaseHandFeature, Behaviour);

    /// The skin has been put on the player's hand; extra hands and previews never begin.
    virtual void Begin(HandCharacter& /*hand*/) {}
    /// Another skin is about to replace it.
    virtual void End() {}
    virtual void ObjectHolded(Holdable& /*holdable*/) {}
    virtual void ObjectReleased(Holdable& /*holdable*/) {}
};

class IToggleableHandFeature {
public:
    virtual ~IToggleableHandFeature() = default;
    virtual void ToggleTrail(bool b) = 0;
};

/// A feature that leaves particles behind the hand.
class TrailHandFeature : public BaseHandFeature, public IToggleableHandFeature {
    VARKEL_TYPE(TrailHandFeature, BaseHandFeature);

    Ref<ParticleSystem> trail;

    void ToggleTrail(bool b) override;
};

}  // namespace Varkel::Kolvark
