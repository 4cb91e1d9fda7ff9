/*
 * Drives the troll through its clips alongside the hammer game: idle at Init, laugh when the
 * fatality starts, attack when it finishes. StartFatality starts hammerModule, which NUpdate feeds
 * with taps, OnResistEnd has the torso taken, and FinishFatality disables the hammer again and
 * schedules the death.
 */
#include "fatalities/stations/cavern.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Cavern, hammerModule, holdModule, demonModule, characterKillDelay, afterHandPos);

namespace {

/// Seconds the troll needs to carry the torso in.
constexpr float kTakeTime = 1.5f;

}  // namespace

void Cavern::Init(const BaseComponent::InitArgs&) {
    demonModule.PlayAnimation(demonModule.idle);
}

void Cavern::StartFatality() {
    StartByHammer(hammerModule);
    _lastInput = true;
    demonModule.PlayAnimation(demonModule.laugh);
}

void Cavern::OnResistEnd() {
    TakeTorso(holdModule, kTakeTime, /*slam=*/false);
}

void Cavern::FinishFatality() {
    _state = State::KillTheCharacter;
    Hand().Body().SetPose(afterHandPos->GetPose());
    TurnHandAround(/*growBack=*/false);
    hammerModule.Disable();
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
    // The victim is captured now as a Ref and tested when characterKillDelay is over, because it
    // may be gone by then.
    Steps().DoAction(
        [this, victim = Ref(Victim())] {
            if (victim) victim->Die();
        },
        characterKillDelay);
    demonModule.PlayAnimation(demonModule.attack);
}

}  // namespace Varkel::Kolvark
