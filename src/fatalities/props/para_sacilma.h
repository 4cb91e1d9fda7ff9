#pragma once

#include "characters/holdable.h"
#include "core/effects/reusable_reference.h"
#include "level/runtime/base_component.h"

namespace Varkel {
class AReusableItem;
class BaseLevelPlayer;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Something the hand carries that scatters money each time it is let go. Nothing else in the game opens the hand
/// for a prop, so the player lets go of it with a tap: a short touch that does not steer.
class ParaSacilma : public Holdable, public IComponentExtension {
    VARKEL_TYPE(ParaSacilma, Holdable);

public:
    ReusableReference effect;
    /// Seconds that the money flies.
    float effectDuration = 1;
    /// Tells the player how to let go, for as long as the hand carries it; optional.
    Ref<AReusableItem> hint;

    void Start(const BaseComponent::InitArgs& args) override;
    void Holded(HandCharacter& hand) override;
    void Released() override;

    AReusableItem* EffectInstance() const { return _effectInstance.Get(); }

private:
    void OnPhysicsStep() override;

    Ref<BaseLevelPlayer> _player;
    Ref<AReusableItem> _effectInstance;
    /// The finger as the last step saw it, and the physics time at which the touch that may be a tap began.
    bool _wasPressed = false;
    float _touchedAt = -kInfinity;
};

}  // namespace Varkel::Kolvark
