#pragma once

#include <optional>

#include "platform/animation/animator_id.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// One layer of a character's animator, on which a state gives way only to one of at least its priority.
class PrioritisedAnimation {
    VARKEL_RECORD(PrioritisedAnimation);

    int layer = 0;

    AnimatorId CurrentState() const { return _currentState; }
    /// Drops the priority to 0, unless somebody else has set another since.
    void ResetPriority(int priority);

protected:
    /// False when the priority is too low.
    bool TryPlay(HoldableCharacter& character, AnimatorId state, int priority, std::optional<float> normalizedTime);

private:
    AnimatorId _currentState;
    int _currentAnimationPriority = 0;
};

/// The states of a character's body that the game plays. One that the template leaves out plays nothing.
class BodyAnimationModule : public PrioritisedAnimation {
    VARKEL_RECORD(BodyAnimationModule, PrioritisedAnimation);

    AnimatorId struggleAnim, stunAnim, kusmaAnim, knifeAnim, paperAnim, grinderAnim, cementAnim, beeAnim,
        poisoningDeath, dinoLookUp, dance1, laughing1, soguktanTitreme, brokenBottleScream, brokenBottleDead,
        brokenBottleRun, golfIdleAnim, golfActionAnim, goalKeeperDropKick, idleSitting, mysteryButtonsIdle,
        mysteryButtonsInmeCycle, hostageKneeling, flashRun, piranhaCycle, victimTeslimOlmaIdleAnim,
        victimTeslimOlmaAnim, victimAlkislama, victimBagirma, victimKacma, victimDead1, victimDead2, victimWalk,
        selfBeatingAnim1, selfBeatingAnim2, selfBeatingAnim3, selfBeatingEndAnim, moneyCollecting, idleAnim,
        hypnotisedChickenAnim, danceDodge, trainCycle, splitAnim, runSlow, extremeFearAnim, socialDislike,
        eventErosFlyAwayAnim, eventValentinesDayKissOfDeathKisseeAnim, eventValentinesDayKissOfDeathKisseeIdleAnim,
        eventSpringBreakBushWomanAnim, eventSpringBreakBushEnemyAnim, eventSpringBreakBushEnemyIdleAnim,
        eventSpringBreakWheatHoldingAnim, deadStunnedAnim;

    /// A driver that stays enabled soon plays its own states again, unless `state` is also its idle override.
    void PlayAnim(HoldableCharacter& character, AnimatorId state, bool disableCharacter = false, int priority = 0);
};

/// The expressions of a character's face.
class CharacterFaceModule : public PrioritisedAnimation {
    VARKEL_RECORD(CharacterFaceModule, PrioritisedAnimation);

    AnimatorId idleAnim, scarredAnim, sufferingAnim, hapyyAnim, angryAnim, stableAnim, agrresiveAnim, deadAnim,
        cementAnim, cry1, cry2, tearLimb, laugh1, laugh2, brokenBottleRun, golfIdle, golfAction, sneaky, headPlosion,
        selfBeatingAnim, moneyCollecting, scarredAnimTwo, runSlow, socialDislike, eyeExplodeAnim,
        eventErosFlyAwayFaceAnim, eventValentinesDayKissOfDeathKisseeFaceAnim,
        eventValentinesDayKissOfDeathKisseeIdleFaceAnim, eventSpringBreakBushWomanFaceAnim,
        eventSpringBreakBushEnemyFaceAnim, eventSpringBreakBushEnemyIdleFaceAnim, eventSpringBreakWheatHoldingFaceAnim,
        deadStunnedAnim;

    /// Always from the start of the state.
    void PlayAnim(HoldableCharacter& character, AnimatorId state, int priority = 0);
};

}  // namespace Varkel::Kolvark
