#pragma once

#include "machines/gate/atm.h"
#include "machines/slap.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"

namespace Varkel::Kolvark {

/// The chair behind a cash machine: its figure sits in it from the start, and once the hand has paid, a hand of the
/// machine's own slaps it by itself, one slap every `slapTime`, until it is finished. It works once.
class SlapATM : public Slap {
    VARKEL_TYPE(SlapATM, Slap);

public:
    /// Optional: the helper on its own object when not set.
    Ref<MiniGameHelper> miniGame;
    Ref<ATM> _atm;
    float curtainCloseWaitTimeForEnd = 1;
    /// Not read.
    Ref<Transform> handAtmPos;
    /// The way in for the hand: the machine's own trigger.
    Ref<Collider> atmCollider;
    /// Seconds between two slaps.
    float slapTime = 2;
    /// The figure that sits in the chair.
    Ref<HoldableCharacter> chr;
    /// The machine's own slapping hand.
    Ref<HandCharacter> handCharacter;
    Ref<Rigidbody> handCharacterRigidbody;

    SlapATM() : Slap("ChairSlapATM") {}

    bool IsSpent() const override { return _gate.Flag(); }
    const AtmGate& Gate() const { return _gate; }
    bool AtmEnter() const { return atmEnter; }

private:
    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    void GetInput() override {}
    Rigidbody& SlappingHand() const override { return *handCharacterRigidbody; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { Detector().OnTriggerEnter(other); }
    void HandOver();
    void KillTheCharacter() override;

    AtmGate _gate;
    bool slapStart = false;
    bool atmEnter = false;
    float time = 0;
};

}  // namespace Varkel::Kolvark
