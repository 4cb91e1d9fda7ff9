/*
 * Runs the demon's scene: the hand tears limbs off on taps, the demon takes the torso, and a
 * delayed kill follows. StartFatality opens grabModule, NUpdate feeds it taps, OnHit releases the
 * selected part and OnResistEnd passes on the torso. FinishFatality sets two things going side by
 * side: the end sequence, which closes with AfterEndSequence, and the timer to Kill. The stab and
 * dance sounds follow the animator's clip time through PlayAtCues, not timers.
 */
#include "fatalities/stations/demon.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Demon::Harrow, vibration, disable);
VARKEL_FIELDS(Demon, grabModule, holdModule, demonModule, characterKillDelay, col, afterHandPos, oneTime,
              harrowVibration, harrow);

namespace {

/// Seconds the demon needs to carry the torso over before the kill may start.
constexpr float kTakeTime = 1.5f;
/// Shares of the demon's clips at which its spear strikes and its feet stamp.
const std::vector<float> kSpearCues = {0.322f, 0.524f, 0.727f};
const std::vector<float> kStampCues = {0.056f, 0.37f, 0.613f, 0.678f, 0.958f};
/// The harrow buzzes at most this often, and stops after more than this many times.
constexpr float kHarrowBuzzGap = 0.4f;
constexpr float kHarrowBuzzes = 3;

}  // namespace

void Demon::Init(const BaseComponent::InitArgs&) {
    demonModule.PlayAnimation(demonModule.idle);
}

void Demon::StartFatality() {
    if (_isFinished && oneTime) return;
    StartByHand(grabModule, *col);
    demonModule.PlayAnimation(demonModule.laugh);
    Sounds("growl").Play();
}

void Demon::NUpdate() {
    TapByHand(grabModule, "rip");
}

void Demon::OnHit() {
    ReleaseSelected();
    Sounds("swingLimb").Play();
}

void Demon::OnResistEnd() {
    TakeTorso(holdModule, kTakeTime, /*slam=*/true);
}

void Demon::FinishFatality() {
    _state = State::KillTheCharacter;
    Hand().SetInputHandlingDisabled(true);
    grabModule.Disable();
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin, [this] { AfterEndSequence(); });
    Steps().DoAction([this] { Kill(); }, characterKillDelay);
    demonModule.PlayAnimation(demonModule.attack);
    Frames().DoAction([this] {
        _attackSoundsRoutine = PlayAtCues(kSpearCues, "stab", /*stopAtLast=*/true);
        // The growl begun in StartFatality may go on under the stabs and is cut when this routine
        // finishes.
        _attackSoundsRoutine.SetOnFinish([this] { Sounds("growl").StopAll(); });
    });
    if (harrow) {
        auto* spikes = harrow->GetComponent<Harrow>();
        // A Harrow already on the spikes is reused, so its buzz count and its disable flag carry
        // over.
        if (!spikes) spikes = &harrow->AddComponent<Harrow>();
        spikes->vibration = harrowVibration;
    }
}

void Demon::Kill() {
    Victim().Die();
    demonModule.PlayAnimation(demonModule.dance);
    Frames().DoAction([this] { _danceSoundsRoutine = PlayAtCues(kStampCues, "dance", /*stopAtLast=*/false); });
    TurnHandAround(/*growBack=*/true);
    HandBack(GiveBack::TheHand);
}

void Demon::AfterEndSequence() {
    Hand().Body().SetPose(afterHandPos->GetPose());
    TurnHandAround(/*growBack=*/false);
    Victim().GetSceneObject().SetActive(false);
    col->SetConvex(true);
}

// The routine's handle exists only after DoRoutine returns, so it is shared with the lambda, which
// needs it to stop itself. Cues must be in rising order, as the last one ends the watch when
// stopAtLast is set.
RoutineManager::Routine Demon::PlayAtCues(std::vector<float> cues, std::string_view sound, bool stopAtLast) {
    // Infinity lies below no cue, so the first reading is only recorded. With 0.30 recorded and
    // 0.34 read next, the cue at 0.322 sounds.
    auto previous = std::make_shared<float>(kInfinity);
    auto routine = std::make_shared<RoutineManager::Routine>();
    *routine = Frames().DoRoutine([this, cues = std::move(cues), sound, stopAtLast, previous, routine] {
        if (!demonModule.animator) return;
        const float now = demonModule.animator->CurrentState(0).normalizedTime;
        for (float cue : cues) {
            if (*previous < cue && now >= cue) {
                Sounds(sound).Play();
                if (stopAtLast && cue == cues.back()) {
                    routine->Stop();
                    return;
                }
            }
        }
        *previous = now;
    });
    return *routine;
}

void Demon::Harrow::OnCollisionEnter(const Collision& collision) {
    if (disable || !collision.body || !collision.body->GetComponentInParent<HoldableCharacter>()) return;
    // A touch within the gap is dropped and not counted; the initial -infinity lets the first one
    // through.
    if (Time::PhysicsNow() - _lastVibrationTime <= kHarrowBuzzGap) return;
    if (vibration) vibration->Play();
    _lastVibrationTime = Time::PhysicsNow();
    // The count must reach 4 to exceed 3, so the fourth buzz still plays and is the last.
    if (++_vibrateCount > kHarrowBuzzes) disable = true;
}

}  // namespace Varkel::Kolvark
