#pragma once

#include "fatalities/stations/beast_tearing.h"

namespace Varkel::Kolvark {

/// A troll in a cave. The hand rides a mallet that knocks the stretched limbs loose with taps; the troll takes the
/// torso and bites. It takes every character brought to it.
class Cavern : public BeastTearing {
    VARKEL_TYPE(Cavern, BeastTearing);

public:
    using DemonModule = BeastModule;

    HammerModule hammerModule;
    HoldModule holdModule;
    DemonModule demonModule;
    float characterKillDelay = 1;
    Ref<Transform> afterHandPos;

    Cavern() : BeastTearing("Cavern") {}

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override { TapByHammer(hammerModule); }
    void StartFatality() override;
    void FinishFatality() override;
    void OnResistEnd() override;
};

}  // namespace Varkel::Kolvark
