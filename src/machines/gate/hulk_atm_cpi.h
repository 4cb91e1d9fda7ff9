#pragma once

#include "machines/gate/atm.h"
#include "machines/hulk_mini_game.h"

namespace Varkel::Kolvark {

/// The giant behind a cash machine: once the hand has paid, it catches the figure that stands ready and smashes it
/// by itself, a smash at a time, until it is finished. It works once.
class HulkAtmCPI : public HulkMiniGame {
    VARKEL_TYPE(HulkAtmCPI, HulkMiniGame);

public:
    Ref<ATM> atm;
    /// The figure that stands ready in front of the giant.
    Ref<HoldableCharacter> _chr;
    /// Not read.
    Ref<Transform> handAtmPos;
    /// The way in for the hand: the machine's own trigger.
    Ref<Collider> atmCollider;

    HulkAtmCPI() : HulkMiniGame("Hulk") {}

    bool IsSpent() const override { return _gate.Flag(); }
    const AtmGate& Gate() const { return _gate; }
    bool IsHulkStart() const { return isHulkStart; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    bool SmashCalledFor() override;
    void Complete() override;

    AtmGate _gate;
    bool isHulkStart = false;
    float time = 0;
};

}  // namespace Varkel::Kolvark
