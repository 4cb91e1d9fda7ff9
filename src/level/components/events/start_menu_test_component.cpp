/*
 * Opens the start menu, at once or after `subscribeDelay`, and turns the menu's callback into
 * kStarted. `Start` throws if the level's player is not a `BaseLevelPlayer`, before anything is
 * scheduled.
 */
#include "level/components/events/start_menu_test_component.h"

#include "flow/levels/base_level_player.h"
#include "flow/menus/level_start_menu.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(StartMenuTestComponent, connections, subscribeDelay);

void StartMenuTestComponent::Data::Start(const InitArgs&) {
    if (!dynamic_cast<BaseLevelPlayer*>(&Player())) {
        throw InvalidCastError("StartMenuTestComponent needs a level that is played by a BaseLevelPlayer.");
    }
    if (subscribeDelay == 0) return Subscribe();
    Player().GetFixedRoutineManager().DoAction(
        [this](bool completed) {
            // A delay that ends without completing opens no menu.
            if (completed) Subscribe();
        },
        subscribeDelay);
}

void StartMenuTestComponent::Data::Subscribe() {
    // The menu can outlive the level.
    LevelStartMenu::OpenMenu(Player(), 0, [self = Ref<Data>(this)] {
        if (self) self->Fire(kStarted);
    });
}

}  // namespace Varkel
