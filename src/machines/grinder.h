#pragma once

#include "core/effects/a_reusable_item.h"
#include "fatalities/station.h"
#include "minigame/mini_game_helper.h"

namespace Varkel::Kolvark {

/// Holds the figure by its head and limbs before a grinder. Holding the screen pushes it in, until it is ground up.
/// It works once.
class Grinder : public Station {
    VARKEL_TYPE(Grinder, Station);

    Ref<MiniGameHelper> miniGameHelper;
    /// Where the head and limbs are held; each moves along its own forward direction as the push grows.
    Ref<Transform> headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos;
    /// The figure's animated rig is put here for the grinding.
    Ref<Transform> characterPushPos;
    Ref<Transform> afterHandPos;
    /// From the take-over to the kill.
    Ref<AReusableItem> tapAndHoldEffect;
    /// While a press is past the suffering threshold.
    Ref<AReusableItem> vibration;
    Ref<Animator> animator;
    /// Idle, and working.
    AnimatorId stabil, working;
    float pullForce = 5;
    /// A push beyond this shows suffering and runs the grinder.
    float impulsionToSufferCharacter = 0;
    /// Push gained a second of holding.
    float inpulsionSpeed = 0;
    /// The push that kills.
    float maxInpulsion = 0;
    /// Carried for the template's sake.
    float distanceToTake = 0;
    float pushForce = 25;

    Grinder() : Station("Grinder") {}

    bool IsSpent() const override { return !Enabled(); }
    float CurrentImpulsion() const { return _currentImpulsion; }
    /// The first character that the trigger listed when it last listed any; cleared when it lists nobody.
    HoldableCharacter* Candidate() const { return _candidate.Get(); }

private:
    MiniGameHelper* HelperSetting() const override { return miniGameHelper.Get(); }
    void Init(const BaseComponent::InitArgs&) override;
    void FUpdate() override;
    void NUpdate() override;

    void TakeOver();
    void Hold() const;
    void Kill();
    void GiveBack();

    Ref<HoldableCharacter> _candidate;
    float _currentImpulsion = 0;
    bool _lastInput = true;
    /// Both of its routines have ended.
    bool _stopped = false;
};

}  // namespace Varkel::Kolvark
