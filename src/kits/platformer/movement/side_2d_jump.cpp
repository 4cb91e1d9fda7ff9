/*
 * Drives a jump whose height depends on how long the button is held. UpdateModule starts a jump on
 * a fresh press and, while _continueJump holds, ContinueJump pushes the vertical speed towards a
 * target that changes over jumpInputTime. Releasing the button, running out of time or disabling
 * the module ends the push, after which a new press is needed. The pose is derived from the
 * vertical speed, not played over time.
 */
#include "kits/platformer/movement/side_2d_jump.h"

#include "kits/platformer/character_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Side2DJump, jumpInputTime, jumpStartVelocity, jumpEndVelocity, maxJumpImpulse, airJumpCount,
              jumpAnimation);

namespace {

/// The move modules wait this long after a take-off.
constexpr float kTakeOffSeconds = 0.2f;

}  // namespace

bool Side2DJump::UpdateModule(Character2D& character, int& airJumps, WalkMode walkMode) {
    if (walkMode == WalkMode::NoMoveOrAnimate) return false;
    const CharacterInput::Button button = character.Input().Jump;
    const bool onGround = character.OnGround();
    bool started = false;
    if (!button.Value) {
        _continueJump = false;
    } else if (_continueJump) {
        ContinueJump(character, false);
    } else if (button.Down()) {
        if (onGround) {
            started = true;
        } else if (airJumps < airJumpCount) {
            ++airJumps;
            started = true;
        }
        if (started) StartJump(character);
    }
    if ((!onGround || started) && walkMode == WalkMode::Normal) {
        UpdateJumpAnim(character, jumpStartVelocity, jumpAnimation, character.Animation().defaultTrack, kInfinity);
    }
    // onGround was read before the jump began, so started is needed to report the take-off step.
    return !onGround || started;
}

void Side2DJump::StartJump(Character2D& character) {
    _continueJump = true;
    _jumpStartTime = Time::PhysicsNow();
    // The start time must be set first: t is then 0 and the target is the full jumpStartVelocity.
    ContinueJump(character, true);
    character.JumpStart(kTakeOffSeconds);
}

void Side2DJump::ContinueJump(Character2D& character, bool firstStep) {
    const float t = Time::PhysicsNow() - _jumpStartTime;
    const float k = t > jumpInputTime ? 1 : t / jumpInputTime;
    // With the defaults the target falls from 6 to 1 in 0.3 seconds, so it is 3.5 at 0.15.
    const float target = jumpStartVelocity + (jumpEndVelocity - jumpStartVelocity) * k;
    const float vy = character.CurrentVelocity().y;
    // Lifts but does not brake: a character already rising faster than the target is left alone.
    if (target > vy) {
        float change = target - vy;
        // The first step is uncapped so that an air jump cancels a fall completely: at -50 the
        // change is 56, above the default cap of 40.
        if (!firstStep) change = std::min(change, maxJumpImpulse);
        character.AddForce({0, character.Mass() / Time::PhysicsDelta() * change});
    }
    _continueJump = t <= jumpInputTime;
}

void Side2DJump::SetEnabled(Character2D&, bool enabled) {
    if (!enabled) _continueJump = false;
}

void Side2DJump::UpdateJumpAnim(Character2D& character, float startSpeed, int animationId, int track,
                                float angularLimit) {
    AAnimation& animation = character.Animation();
    AnimationState* state = animation.GetCurrent(track);
    if (!state || state->AnimationId() != animationId) {
        state = animation.PlayAnimation(track, animationId, false, 0);
        // Speed 0 stops playback, since the time is set by hand below.
        state->SetSpeed(0);
    }
    const float spin = character.AngularVelocity();
    const float share = -angularLimit < spin && spin < angularLimit
                            ? Clamp01((startSpeed - character.CurrentVelocity().y) / (2 * startSpeed))
                            : 0.5f;
    state->SetTime(share * state->Duration());
}

}  // namespace Varkel
