/*
 * Lets animations compete by priority. Body and face each play through `TryPlay`, which refuses
 * anything weaker than what holds the module and otherwise records the new state and priority. A
 * priority holds until something at least as strong replaces it or `ResetPriority` gives it up;
 * the end of an animation does not clear it here.
 */
#include "characters/character/animation_modules.h"

#include "characters/character/holdable_character.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PrioritisedAnimation, layer);
VARKEL_FIELDS(BodyAnimationModule, struggleAnim, stunAnim, kusmaAnim, knifeAnim, paperAnim, grinderAnim, cementAnim,
              beeAnim, poisoningDeath, dinoLookUp, dance1, laughing1, soguktanTitreme, brokenBottleScream,
              brokenBottleDead, brokenBottleRun, golfIdleAnim, golfActionAnim, goalKeeperDropKick, idleSitting,
              mysteryButtonsIdle, mysteryButtonsInmeCycle, hostageKneeling, flashRun, piranhaCycle,
              victimTeslimOlmaIdleAnim, victimTeslimOlmaAnim, victimAlkislama, victimBagirma, victimKacma, victimDead1,
              victimDead2, victimWalk, selfBeatingAnim1, selfBeatingAnim2, selfBeatingAnim3, selfBeatingEndAnim,
              moneyCollecting, idleAnim, hypnotisedChickenAnim, danceDodge, trainCycle, splitAnim, runSlow,
              extremeFearAnim, socialDislike, eventErosFlyAwayAnim, eventValentinesDayKissOfDeathKisseeAnim,
              eventValentinesDayKissOfDeathKisseeIdleAnim, eventSpringBreakBushWomanAnim, eventSpringBreakBushEnemyAnim,
              eventSpringBreakBushEnemyIdleAnim, eventSpringBreakWheatHoldingAnim, deadStunnedAnim);
VARKEL_FIELDS(CharacterFaceModule, idleAnim, scarredAnim, sufferingAnim, hapyyAnim, angryAnim, stableAnim,
              agrresiveAnim, deadAnim, cementAnim, cry1, cry2, tearLimb, laugh1, laugh2, brokenBottleRun, golfIdle,
              golfAction, sneaky, headPlosion, selfBeatingAnim, moneyCollecting, scarredAnimTwo, runSlow, socialDislike,
              eyeExplodeAnim, eventErosFlyAwayFaceAnim, eventValentinesDayKissOfDeathKisseeFaceAnim,
              eventValentinesDayKissOfDeathKisseeIdleFaceAnim, eventSpringBreakBushWomanFaceAnim,
              eventSpringBreakBushEnemyFaceAnim, eventSpringBreakBushEnemyIdleFaceAnim,
              eventSpringBreakWheatHoldingFaceAnim, deadStunnedAnim);

void PrioritisedAnimation::ResetPriority(int priority) {
    // Only the holder's own priority clears it. If 5 has taken over from 2, a late reset of 2 does
    // nothing, while a reset of 5 opens the module to 0 and up.
    if (_currentAnimationPriority == priority) _currentAnimationPriority = 0;
}

bool PrioritisedAnimation::TryPlay(HoldableCharacter& character, AnimatorId state, int priority,
                                   std::optional<float> normalizedTime) {
    // Equal priority wins over what is playing: against a current 3, a 2 is refused while a 3 or 4
    // plays. A refusal changes nothing.
    if (priority < _currentAnimationPriority) return false;
    _currentState = state;
    _currentAnimationPriority = priority;
    // The animator may have been switched off, and must be on before it is told to play.
    character.GetAnimator().SetEnabled(true);
    character.GetAnimator().Play(state, layer, normalizedTime);
    return true;
}

void BodyAnimationModule::PlayAnim(HoldableCharacter& character, AnimatorId state, bool disableCharacter,
                                   int priority) {
    // The order of the test matters: a refused animation must not switch the ragdoll off. Nothing
    // here switches it on again, so that is left to the caller.
    if (TryPlay(character, state, priority, {}) && disableCharacter) character.ragdoll->SetEnabled(false);
}

void CharacterFaceModule::PlayAnim(HoldableCharacter& character, AnimatorId state, int priority) {
    // Starts the face at time 0, the beginning of the state, whereas the body passes no start
    // time.
    TryPlay(character, state, priority, 0);
}

}  // namespace Varkel::Kolvark
