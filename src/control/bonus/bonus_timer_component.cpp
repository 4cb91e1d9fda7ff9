/*
 * Registers the timer with the player, waits for the first move, then runs a fixed routine that
 * reports each step and wins the level at the end. Deaths add to the score from `Start` on, even
 * before the countdown runs.
 */
#include "control/bonus/bonus_timer_component.h"

#include "characters/character/character_data.h"
#include "control/context/kolvark_game_context.h"
#include "control/game_component.h"
#include "flow/menus/level_start_menu.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(BonusTimerComponent, connections, extraScorePerEnemy, time);

BonusTimerComponent::Data* BonusTimerComponent::GetTimer(const LevelPlayer& player) {
    return player.TryGetExtra<Data>(kTimerKey);
}

void BonusTimerComponent::Data::Start(const InitArgs&) {
    BaseLevelPlayer& player = BaseLevelPlayer::From(Player());
    player.SetExtra(kTimerKey, Value(*this));
    // Looks the game component up a step later, so as not to depend on the order in which
    // components start.
    OnNextStep([this] { Ref(GameComponent::GetForPlayer(Player()))->onPlayerStartMove.Add(this, &Data::StartTimer); });
    LevelStartMenu::OpenMenu(player, KolvarkGameContext::kLevelStartMenu, [this] { OnMenuClose(); });
    CharacterData::GetForPlayer(player).OnCharacterDie.Add(
        this, [this, &player](HoldableCharacter&) { player.SetScore(player.Score() + extraScorePerEnemy); });
}

void BonusTimerComponent::Data::StartTimer() {
    Player().GetFixedRoutineManager().DoRoutine([this](float progress) { Step(progress); }, static_cast<float>(time),
                                                [this] { Finish(); });
    OnStart();
}

void BonusTimerComponent::Data::Step(float progress) {
    // Truncates to whole seconds: with 30 seconds, progress 0.03 gives 0 and 0.04 gives 1, which
    // ticks. A step that passes two seconds at once ticks once.
    const int seconds = static_cast<int>(static_cast<float>(time) * progress);
    if (std::exchange(elapsedTime, seconds) != seconds) OnTick();
    OnUpdate(progress);
}

void BonusTimerComponent::Data::Finish() {
    OnTimeFinish();
    GameComponent::GetForPlayer(Player())->WinGameDirect();
}

}  // namespace Varkel::Kolvark
