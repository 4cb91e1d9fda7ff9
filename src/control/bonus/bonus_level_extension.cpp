/*
 * Chooses between the level group and the countdown whenever the menu is prepared, and drives the
 * countdown from the timer's events. `Prepare` has to store the player first, because `SetActive`
 * finds the timer through it.
 */
#include "control/bonus/bonus_level_extension.h"

#include "control/game_component.h"
#include "flow/menus/menu_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BonusLevelExtension, levelParent, bonusParent, timerParent, timeText, progressBar);

void BonusLevelExtension::Prepare(BaseMenu& menu) {
    _player = menu.Flow().CurrentPlayer();
    if (!menu.Flow().Context().LastOpenedLevelNumber()) return;
    const GameComponent::Data* game = GameComponent::Current(menu.Flow());
    SetActive(game && game->levelType == GameComponent::LevelType::Bonus);
    if (timerParent) timerParent->SetActive(false);
}

void BonusLevelExtension::SetActive(bool enable) {
    levelParent->SetActive(!enable);
    bonusParent->SetActive(enable);
    if (!enable) return;
    const Ref timer(BonusTimerComponent::GetTimer(*_player));
    // Stops the same timer from being subscribed to twice, which would take two off the count at
    // each tick.
    if (std::exchange(_timer, timer) == timer) return;
    ShowTime(timer->time);
    progressBar->fillAmount = 1;
    // A tick carries no number, so the display counts down from what it last showed: 30, 29, 28.
    timer->OnTick.Add(this, [this] { ShowTime(_currentTime - 1); });
    // Progress is the share that has passed, so 0.25 leaves the bar at 0.75.
    timer->OnUpdate.Add(this, [this](float progress) { progressBar->fillAmount = 1 - progress; });
}

void BonusLevelExtension::ShowTime(int seconds) {
    _currentTime = seconds;
    timeText->text = ToText(seconds);
}

}  // namespace Varkel::Kolvark
