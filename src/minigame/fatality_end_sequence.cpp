/*
 * Plays the camera cuts and slow motion that follow a kill, then hands control on. Init remembers
 * where the camera target stood and starts a routine that runs FUpdate. Each run works from the
 * physics time elapsed since Init, until that reaches `time` and Finish puts the target back,
 * switches the helper off if asked and calls the callback.
 */
#include "minigame/fatality_end_sequence.h"

#include "characters/character/holdable_character.h"
#include "flow/levels/base_level_player.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FatalityEndSequence::CameraPositions, cameraPos, startTime);
VARKEL_FIELDS(FatalityEndSequence::TimeSlowDown, startTime, endTime, slowdown);
VARKEL_FIELDS(FatalityEndSequence, cameraPositions, time, slowDowns, lookAtCharacter);

namespace {

constexpr int kEnemyTeam = 1;

bool FightIsOver(LevelPlayer& player) {
    return CharacterData::GetForPlayer(player).GetCurrentCount(kEnemyTeam) == 0;
}

}  // namespace

void FatalityEndSequence::Init(IFatality& fatality, MiniGameHelper& miniGameHelper, AtTheEnd atTheEnd,
                               SlowDown slowDown, std::function<void()> onFinish) {
    Transform& cameraTarget = miniGameHelper.CameraTarget();
    // A running sequence has moved the target already; the place to go back to is the one it remembered.
    if (!IsRunning()) _miniGameCameraTargetBasePose = cameraTarget.GetPose();
    // Stopped only after the check above, which asks this same routine whether a sequence is
    // running.
    _updateRoutine.Stop();
    // What follows the kill is only to watch.
    miniGameHelper.OnSceneEnd();

    _fatality = fatality;
    _miniGame = miniGameHelper;
    _finishMiniGameAfterSequence = atTheEnd == AtTheEnd::ReleaseHelper;
    _applySlowDownDirect = slowDown == SlowDown::Always;
    _onFinish = std::move(onFinish);
    _startTime = Time::PhysicsNow();
    _updateRoutine = fatality.Player().GetRoutineManager().DoRoutine([this] { FUpdate(); });
    // AimCamera takes a cut only once its start has passed, so without this even a cut at 0 would
    // wait for a later FUpdate.
    if (!cameraPositions.empty()) cameraTarget.SetPose(cameraPositions.front().cameraPos->GetPose());
}

void FatalityEndSequence::FUpdate() {
    const float elapsed = Time::PhysicsNow() - _startTime;
    if (elapsed >= time) {
        Finish();
        return;
    }
    // The count is read on each run, so with OnWin the slow motion can set in partway, when the
    // last enemy falls during the sequence.
    if (_applySlowDownDirect || FightIsOver(_fatality->Player())) ApplySlowDowns(elapsed);
    AimCamera(elapsed);
}

void FatalityEndSequence::ApplySlowDowns(float elapsedTime) const {
    // Setting a scale here would set a paused game going again.
    if (Time::Scale() == 0) return;
    const auto window = std::ranges::find_if(slowDowns, [&](const TimeSlowDown& slowDown) {
        // Both ends are exclusive: with windows 0.5 to 1.5 and 1 to 2, a time of 1.2 takes the
        // first, 1.5 the second, and 2 neither.
        return slowDown.startTime < elapsedTime && elapsedTime < slowDown.endTime;
    });
    Time::SetScale(window != slowDowns.end() ? window->slowdown : 1);
}

void FatalityEndSequence::AimCamera(float elapsed) const {
    Transform& target = _miniGame->CameraTarget();
    for (const CameraPositions& cut : cameraPositions) {
        // There is no early exit: with starts of 0, 1 and 2.5, a time of 2 sets the first pose and
        // then the second, which stays. The list must therefore be in order of time.
        if (cut.startTime < elapsed) target.SetPose(cut.cameraPos->GetPose());
    }
    if (!lookAtCharacter) return;
    // Turned after the cuts, since SetPose replaces the rotation too.
    if (const HoldableCharacter* victim = _fatality->Character())
        target.LookAt(victim->bodyReferences.Head().Position());
}

void FatalityEndSequence::Finish() {
    // The helper's listeners and the callback may each start the sequence again, so it is tidied away first.
    _updateRoutine.Stop();
    // Held in a local, so the function outlives its own call even if it starts the sequence again
    // or destroys this object.
    const std::function<void()> onFinish = std::exchange(_onFinish, nullptr);
    _miniGame->CameraTarget().SetPose(_miniGameCameraTargetBasePose);

    if (_finishMiniGameAfterSequence) _miniGame->SetActive(*_fatality, false);
    if (onFinish) onFinish();
}

}  // namespace Varkel::Kolvark
