#pragma once

#include "machines/gate/atm.h"
#include "machines/punch_machine.h"

namespace Varkel::Kolvark {

/// The punch machine behind a cash machine: its figure hangs in the grip from the start, and once the hand has paid,
/// the fists strike by themselves, one every `punchTime`, until it is finished. It works once.
class PunchMachineATM : public PunchMachine {
    VARKEL_TYPE(PunchMachineATM, PunchMachine);

public:
    Ref<ATM> _atm;
    float curtainCloseWaitTimeForEnd = 1;
    /// The figure that hangs in the grip.
    Ref<HoldableCharacter> _chr;
    /// Not read.
    Ref<Transform> handAtmPos;
    /// The way in for the hand: the machine's own trigger.
    Ref<Collider> atmCollider;
    /// Seconds between two strikes.
    float punchTime = 0.2f;

    PunchMachineATM() : PunchMachine("PunchMachineATM") {}

    /// Silent: only the stand-alone machine sounds its blows.
    void PlayHitSoundEffect() override {}
    const AtmGate& Gate() const { return _gate; }
    bool AtmEnter() const { return atmEnter; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override {}
    void FUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void FinishingPunch() override;
    void KillCharacter() override;

    AtmGate _gate;
    bool atmEnter = false;
    float time = 0;
};

}  // namespace Varkel::Kolvark
