/*
 * Spins a spiral faster with each tap until the character facing it is spellbound, then ends in
 * its death. DuringFatality turns taps into speed, and time at enough speed into the _hypnotised
 * flag, while NUpdate does the turning. The flag is also the finish condition, and once it is set
 * StartFatality and DuringFatality return at once.
 */
#include "fatalities/stations/hypnosis.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Hypnosis, spiral, afterHandPos, spiralRotationIncrementPerClick, spiralRotationMax,
              spiralSpeedForHypnosis, hypnosisTransitionTime, holdTime, characterHolder, tapTapEffect);

namespace {

/// The spiral turns by this share of its speed in degrees each frame.
constexpr float kTurnPerFrame = 0.5f;

}  // namespace

void Hypnosis::NUpdate() {
    spiral->SetLocalRotation(spiral->LocalRotation() * Euler(0, _spiralRotationSpeed * kTurnPerFrame, 0));
}

void Hypnosis::StartFatality() {
    if (_hypnotised) return;
    HoldableCharacter& character = Victim();
    TakeFigure(HandAway::Hidden);
    if (tapTapEffect) tapTapEffect->Play();
    _spiralRotationSpeed = 0;
    _transitionTimeSoFar = 0;
    _hypnotised = false;

    characterHolder.Init(character);
    // The stun is lifted only after the pose has been held for holdTime. The character may be gone
    // by then, hence the check.
    Frames().DoRoutine([this] { characterHolder.Update(); }, holdTime,
                       [this, target = Ref(character)] {
                           if (target) target->ragdoll->RemoveStun();
                       });
}

void Hypnosis::DuringFatality() {
    if (_hypnotised) return;
    const bool pressed = Pressed();
    // Only the step in which a press begins counts, so a finger kept down adds one increment. With
    // 4 a tap, a maximum of 20 and a threshold of 10, the third tap gives 12, which turns the
    // spiral 6 degrees a frame.
    if (pressed && !_lastInput) {
        _spiralRotationSpeed =
            std::clamp(_spiralRotationSpeed + spiralRotationIncrementPerClick, 0.0f, spiralRotationMax);
    }
    _lastInput = pressed;

    HoldableCharacter& character = Victim();
    // The threshold must not lie above spiralRotationMax, or the clamp keeps the spell from ever
    // building up.
    if (_spiralRotationSpeed >= spiralSpeedForHypnosis) {
        _transitionTimeSoFar += Time::PhysicsDelta();
        // The time has to exceed the limit: with steps of 0.25 and a limit of 1, the fifth step
        // does it.
        if (_transitionTimeSoFar > hypnosisTransitionTime) {
            character.ragdoll->idleOverrideAnimation = character.animationModule.hypnotisedChickenAnim;
            _hypnotised = true;
        }
    }
    RagdollCharacter& body = *character.ragdoll;
    body.SetCharacterDirection(Normalize(spiral->Position() - body.CharacterPosition()));
}

void Hypnosis::FinishFatality() {
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin, [this, victim = Ref(Victim())] {
                                 if (victim) victim->Die();
                             });
    // Its body is put there once it is shown, before its input comes back.
    SetHandActive(true);
    Hand().Body().SetPose(afterHandPos->GetPose());
    HandBack(GiveBack::TheHand);
    if (tapTapEffect) tapTapEffect->Stop();
}

}  // namespace Varkel::Kolvark
