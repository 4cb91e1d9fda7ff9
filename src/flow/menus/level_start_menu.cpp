/*
 * Holds back the actions that wait for the first tap on a level. They are kept as an extra of the
 * player, not in the menu, and the menu is pushed once for each session when the flow has settled.
 * The tap pops the menu, and when that is done the waiting actions run.
 */
#include "flow/menus/level_start_menu.h"

#include "flow/context/a_game_context.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

using StartActions = Event<>;

// Takes the actions off the player before running them, so `IsAwaited` is already false while they
// run.
void RunStartActions(LevelPlayer& player) {
    const Value pending = player.RemoveExtra(LevelStartMenu::kLevelStartActionKey);
    if (const auto* actions = ExtraAs<StartActions>(pending)) (*actions)();
}

}  // namespace

VARKEL_FIELDS(LevelStartMenu, playButton, gameStartSoundEffect);

void LevelStartMenu::OpenMenu(LevelPlayer& player, int extraMenuIndex, StartAction onLevelStart) {
    auto* flowPlayer = dynamic_cast<BaseLevelPlayer*>(&player);
    MenuManager* flow = flowPlayer && flowPlayer->Context() ? flowPlayer->Context()->GetMenuManager() : nullptr;
    if (flow && flow->CurrentPlayer()) {
        if (auto* menu = dynamic_cast<LevelStartMenu*>(flow->ExtraMenu(extraMenuIndex))) {
            return menu->OpenMenu(*flow, *flowPlayer, std::move(onLevelStart));
        }
        Log::Warning("There is no {} in extra menus at index {} for menu manager given at context.",
                     "Varkel.DedadOrovadEvedo.UI.LevelStartMenu", extraMenuIndex);
    }
    CallIfSet(std::move(onLevelStart));
}

void LevelStartMenu::OpenMenu(MenuManager& flow, BaseLevelPlayer& player, StartAction onLevelStart) {
    const std::uint32_t session = player.Session();
    const bool onStack = std::ranges::count(flow.Menus(), Ref<BaseMenu>(this)) > 0;
    // Prepared for this session but no longer on the stack means that the menu has been tapped
    // away, so there is nothing left to wait for.
    if (session == _currentSession && !onStack) return CallIfSet(std::move(onLevelStart));

    AddOnStartAction(player, std::move(onLevelStart));
    // With session 7, the first call stores 7 and asks for the push; a second call before the menu
    // has opened finds 7 and just adds its action.
    if (session == _currentSession || std::exchange(_pushedForSession, session) == session) return;
    flow.NotifyWhenSettled([&flow, self = Ref(this), waiting = Ref(player)] {
        if (self && waiting) flow.PushMenu(*self);
    });
}

void LevelStartMenu::AddOnStartAction(BaseLevelPlayer& player, StartAction action) {
    player.GetOrCreateExtra<StartActions>(kLevelStartActionKey).Add(std::move(action));
}

bool LevelStartMenu::IsAwaited(const BaseLevelPlayer& player) {
    return player.TryGetExtra<StartActions>(kLevelStartActionKey) != nullptr;
}

void LevelStartMenu::Prepare() {
    BaseMenu::Prepare();
    if (const BaseLevelPlayer* player = Flow().CurrentPlayer()) _currentSession = player->Session();
    Wire(playButton, this, &LevelStartMenu::PlayGame);
}

bool LevelStartMenu::PlayGame() {
    gameStartSoundEffect.SpawnItem(kZero, &GetTransform());
    // The player is taken at the moment of the tap, so the actions run for the level that was
    // current then, or not at all if it has gone when the pop ends.
    return Flow().PopMenuControlled(*this, [player = Ref(Flow().CurrentPlayer())] {
        if (player) RunStartActions(*player);
    });
}

}  // namespace Varkel
