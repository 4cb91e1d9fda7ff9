#pragma once

#include "fatalities/stations/beast_tearing.h"

namespace Varkel {
class MeshCollider;
}

namespace Varkel::Kolvark {

/// A fireplace behind the rack. The hand tears the limbs off with taps, and the torso goes into the fire. It works
/// once.
class FirePlace : public BeastTearing {
    VARKEL_TYPE(FirePlace, BeastTearing);

public:
    GrabBodyPartWithHand grabModule;
    HoldModule holdModule;
    Ref<MeshCollider> col;
    Ref<Transform> afterHandPos;
    bool oneTime = true;
    Ref<AReusableItem> endEffect;
    Ref<AReusableItem> endVibration;

    FirePlace() : BeastTearing("FirePlace") {}

    bool IsSpent() const override { return oneTime && _isFinished; }

private:
    void NUpdate() override { TapByHand(grabModule, "rip"); }
    void StartFatality() override;
    void FinishFatality() override;
    void OnResistEnd() override;
    void OnHit() override;
};

}  // namespace Varkel::Kolvark
