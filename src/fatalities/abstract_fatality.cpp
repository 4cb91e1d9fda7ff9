/*
 * Drives a scene through its hooks: `BeginScene` starts it, and `StepScene` runs a step, then asks
 * the condition, until that holds.
 */
#include "fatalities/abstract_fatality.h"

#include "minigame/mini_game_helper.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(AbstractFatality, hitSoundEffects, miniGame);

void AbstractFatality::PlayHitSoundEffect() {
    hitSoundEffects.SpawnItem(kZero, &GetTransform());
}

void AbstractFatality::BeginScene() {
    _started = true;
    _finished = false;
    StartFatality();
}

void AbstractFatality::StepScene() {
    if (_finished || !Helper().IsActive()) return;
    DuringFatality();
    if (!FinishCondition()) return;
    // Both flags change before `FinishFatality`, so whatever it calls already sees the scene as
    // over.
    _started = false;
    _finished = true;
    FinishFatality();
}

}  // namespace Varkel::Kolvark
