/*
 * Keeps a challenge level's countdown and reports its two outcomes, both to code through events
 * and to the level through outputs. Start registers the data with the player so that GetFromPlayer
 * can find it, and the countdown begins there or at LevelStarted.
 */
#include "flow/challenges/challenge_game_component.h"

#include "flow/levels/base_level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

constexpr const char* kExtraKey = "cgc";

}  // namespace

VARKEL_COMPONENT(ChallengeGameComponent, timeLimit, startTimerOnStart, _connections);

ChallengeGameComponent::Data* ChallengeGameComponent::GetFromPlayer(const LevelPlayer& player) {
    return player.TryGetExtra<Data>(kExtraKey);
}

void ChallengeGameComponent::Data::Start(const InitArgs&) {
    Player().SetExtra(kExtraKey, this);
    _leftTime = timeLimit;
    BaseLevelPlayer::From(Player()).OnLevelChallengeChange.Add(this, &Data::OnChallengeChange);
    if (startTimerOnStart) LevelStarted();
}

void ChallengeGameComponent::Data::LevelStarted() {
    if (TimerEnabled() && _timerAction.IsFinished()) StartTimer();
}

void ChallengeGameComponent::Data::StartTimer() {
    StopTimer();
    // Progress is a fraction: 0.25 of a 60-second limit reports 15 seconds passed.
    const auto tick = [this](float progress) { OnTimerUpdated(*this, progress * timeLimit); };
    _timerAction = Player().GetFixedActionManager().DoTimedAction(timeLimit, tick, [this](bool ranOut) {
        if (!ranOut) return;
        OnTimerEnded(*this);
        Fire(kTimerEnded);
    });
}

void ChallengeGameComponent::Data::OnChallengeChange(BaseLevelPlayer& player, int challenge) {
    // Stopping the timer before reporting completion keeps the countdown from also running out.
    if (challenge != player.TotalChallenge()) return;
    StopTimer();
    onAllChallengesCompleted(*this);
    Fire(kAllChallengesCompleted);
}

}  // namespace Varkel
