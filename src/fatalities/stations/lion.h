#pragma once

#include "fatalities/stations/beast_tearing.h"

namespace Varkel {
class MeshCollider;
}

namespace Varkel::Kolvark {

/// A lion behind the rack. The hand tears the limbs off with taps; the lion salts the torso, swallows it and leaves a
/// plate of bones, then roars over it. It works once.
class Lion : public BeastTearing {
    VARKEL_TYPE(Lion, BeastTearing);

public:
    using LionModule = BeastModule;

    GrabBodyPartWithHand grabModule;
    HoldModule holdModule;
    LionModule demonModule;
    float characterKillDelay = 1;
    Ref<MeshCollider> col;
    Ref<Transform> afterHandPos;
    bool oneTime = true;
    Ref<AReusableItem> endEffect;
    /// Where the bones fly from.
    Ref<Transform> boneEffectParent;
    Ref<AReusableItem> tuzEffect;
    Ref<AReusableItem> endVibration;
    /// The plate of bones, shown `planeShowDelay` seconds after the swallow.
    Ref<SceneObject> plane;
    float planeShowDelay = 3;

    Lion() : BeastTearing("Lion") {}

    bool IsSpent() const override { return oneTime && _isFinished; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override { TapByHand(grabModule, "rip"); }
    void StartFatality() override;
    void FinishFatality() override;
    void OnResistEnd() override;
    void OnHit() override;
};

}  // namespace Varkel::Kolvark
