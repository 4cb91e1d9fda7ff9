#pragma once

#include "fatalities/stations/beast_tearing.h"

namespace Varkel::Kolvark {

/// A plain rack with a mallet: the hand rides the mallet and knocks the stretched limbs loose with taps, then lets
/// the character go, to die of it or to stagger off. It works once.
class Stretcher : public BeastTearing {
    VARKEL_TYPE(Stretcher, BeastTearing);

public:
    HammerModule hammerModule;
    /// The mallet shows only while the rack is at work.
    bool hideHammer = false;
    /// What becomes of the character at the end: it takes a point of damage, or else is stunned for `stunTime`
    /// seconds when `ragdoll` is set.
    bool killCharacter = true;
    bool ragdoll = false;
    float stunTime = 0;

    Stretcher() : BeastTearing("Stretcher") {}

    bool IsSpent() const override { return _isFinished; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void StartFatality() override;
    void DuringFatality() override;
    void FinishFatality() override;
    void OnResistEnd() override;

    bool _resist = false;
};

}  // namespace Varkel::Kolvark
