#pragma once

#include "characters/holdable.h"
#include "core/effects/reusable_reference.h"
#include "level/runtime/base_component.h"

namespace Varkel {
class AReusableItem;
class BaseLevelPlayer;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Something the hand carries that scatters money each time it is let go.
class ParaSacilma : public Holdable, public IComponentExtension {
    VARKEL_TYPE(ParaSacilma, Holdable);

public:
    ReusableReference effect;
    /// Seconds that the money flies.
    float effectDuration = 1;

    void Start(const BaseComponent::InitArgs& args) override;
    void Released() override;

    AReusableItem* EffectInstance() const { return _effectInstance.Get(); }

private:
    Ref<BaseLevelPlayer> _player;
    Ref<AReusableItem> _effectInstance;
};

}  // namespace Varkel::Kolvark
