#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class ItemSet;
}

namespace Varkel::Kolvark {

class BaseHandFeature;

/// A trigger that dresses the hand flying through it in a skin of its own, for the rest of the level.
/// The hand's skin manager is not told, so that skin's feature hears of no later grabs.
class GateSkinChanger : public Behaviour {
    VARKEL_TYPE(GateSkinChanger, Behaviour);

    /// Also the skin's id in `skinSet`.
    enum class GateType { Heaven, Hell, Death, Jurassic };

    GateType gateType = GateType::Heaven;
    Ref<ItemSet> skinSet;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<BaseHandFeature> _currentFeature;
};

}  // namespace Varkel::Kolvark
