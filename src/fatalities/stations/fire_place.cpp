/*
 * Supplies the fireplace's own steps for the tearing scene that BeastTearing runs: how it starts,
 * what a hit does, and how it ends. The hooks share the grab and hold modules.
 */
#include "fatalities/stations/fire_place.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FirePlace, grabModule, holdModule, col, afterHandPos, oneTime, endEffect, endVibration);

void FirePlace::StartFatality() {
    if (_isFinished && oneTime) return;
    // The collider is dereferenced here, so col must be set.
    StartByHand(grabModule, *col);
}

void FirePlace::OnHit() {
    ReleaseSelected();
    Sounds("swingLimb").Play();
}

void FirePlace::OnResistEnd() {
    TakeTorso(holdModule, 0, /*slam=*/true);
}

void FirePlace::FinishFatality() {
    _state = State::KillTheCharacter;
    if (endEffect) endEffect->Play();
    Victim().Die();
    PutHandAway();
    Hand().Body().SetPose(afterHandPos->GetPose());
    // Grown back here, or it would stay small for the rest of the level.
    TurnHandAround(/*growBack=*/true);
    grabModule.Disable();
    // The hand is returned from the end sequence's callback, after its pose and size were put
    // right above.
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin, [this] { HandBack(GiveBack::TheHand); });
}

}  // namespace Varkel::Kolvark
