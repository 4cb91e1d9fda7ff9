/*
 * Decides whether the start menu offers a special event, sets up its button and opens the event's
 * own menu from it. `Prepare` keeps the menu, then reads the remote settings, finds the event they
 * name, gives it the remote values and tests whether it may be offered. `availableEvent` and
 * `isUnlocked` carry the result to the button's handler, so a tap relies on the latest
 * preparation. `CheckEquippedEnvItem` is separate from this path and looks through all the events.
 */
#include "meta/events/special_event_menu_extension.h"

#include "control/context/kolvark_game_context.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "flow/widgets/ui_item.h"
#include "meta/events/special_event.h"
#include "meta/events/special_event_menu.h"
#include "meta/menu_tools.h"
#include "meta/store.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

enum ButtonImage { kBackground = 0, kUnlockedMark = 2 };

}  // namespace

VARKEL_FIELDS(SpecialEventMenuExtension, events, menuButton, menuReference, remoteConfig, remainingTime,
              environmentItemSet);
VARKEL_FIELDS(SpecialEventMenuExtension::RemoteConfig, remote_ActiveEvent, remote_EventStartDate, remote_EventEndDate,
              remote_RewardedCount, remote_WeaponCount, remote_startLevel, remote_buttonMode, remote_enabled);

// The second arguments are the fallbacks: without a remote switch, events stay off.
void SpecialEventMenuExtension::RemoteConfig::ReadRemote() {
    ActiveEventName = Grindle::GetRemoteString(remote_ActiveEvent, "valentines_day");
    StartDate = Grindle::GetRemoteString(remote_EventStartDate, "");
    EndDate = Grindle::GetRemoteString(remote_EventEndDate, "");
    RewardedCount = Grindle::GetRemoteInt(remote_RewardedCount, 5);
    WeaponCount = Grindle::GetRemoteInt(remote_WeaponCount, 3);
    StartLevel = Grindle::GetRemoteInt(remote_startLevel, 5);
    ButtonMode = Grindle::GetRemoteInt(remote_buttonMode, 1);
    Enabled = Grindle::GetRemoteBool(remote_enabled, false);
}

void SpecialEventMenuExtension::Prepare(BaseMenu& menu) {
    _menu = menu;
    OfferAvailableEvent();
}

void SpecialEventMenuExtension::OfferAvailableEvent() {
    if (!menuButton) return;
    remoteConfig.ReadRemote();
    availableEvent = nullptr;
    for (const Ref<SpecialEvent>& event : events) {
        if (event && event->eventName == remoteConfig.ActiveEventName) {
            availableEvent = event;
            break;
        }
    }
    // Comes before `IsEventAvailable`, so that the event is asked only once its remote dates are
    // in place.
    if (availableEvent) EditEventInfo();

    AGameContext& context = _menu->Flow().Context();
    const std::optional<int> level = GameContextOf(context).LastOpenedLevelIndex();
    // The level index counts from 0 and the start level from 1: with a start level of 5, index 4
    // is the first to pass. If no level has been opened yet, there is no offer.
    const bool offered = availableEvent && remoteConfig.Enabled && availableEvent->IsEventAvailable() && level &&
                         *level + 1 >= remoteConfig.StartLevel;
    if (!offered) {
        // A match by name is not enough: an event that fails another test is dropped too.
        availableEvent = nullptr;
        return SetShown(*menuButton, false);
    }
    isUnlocked = availableEvent->IsEventPurchased(context);
    PrepareSpecialEvent();
}

void SpecialEventMenuExtension::EditEventInfo() {
    // One date without the other changes nothing, not even the counts; the event keeps the values
    // it has.
    if (remoteConfig.StartDate.empty() || remoteConfig.EndDate.empty()) return;
    availableEvent->eventStartTime.SetDateTime(remoteConfig.StartDate);
    availableEvent->eventEndTime.SetDateTime(remoteConfig.EndDate);
    availableEvent->weaponCount = remoteConfig.WeaponCount;
    availableEvent->rewardedCount = remoteConfig.RewardedCount;
}

void SpecialEventMenuExtension::CheckEquippedEnvItem() {
    AGameContext& context = _menu->Flow().Context();
    for (const Ref<SpecialEvent>& event : events) {
        if (!event->IsEventPurchased(context) || event->IsEventCompleted(context)) continue;
        // The earlier scenery is read and equipped before `CompleteEvent` runs. The return ends
        // the search, so a second unlocked event has to wait for another call.
        const int earlier = SpecialEvent::GetLastEquippedEnvItemId(context);
        context.GameProgressValue().GetItemSet(*environmentItemSet).SetEquippedItem(earlier);
        return event->CompleteEvent(context);
    }
}

void SpecialEventMenuExtension::PrepareSpecialEvent() {
    SetShown(*menuButton, true);
    menuButton->buttons.at(0).OnClick.Renew(this, &SpecialEventMenuExtension::OpenSpecialEventMenu);
    SetShown(*menuButton->images.at(kUnlockedMark), isUnlocked);
    remainingTime->text = availableEvent->TimeLeftText();
    // The order of the two tests matters: an unlocked event returns before the flag is set, so the
    // background and the particles are still set up the first time a locked event is offered, and
    // only then.
    if (isUnlocked || std::exchange(_effectInstantiated, true)) return;

    const SpecialEvent::MenuReferences& looks = availableEvent->menuReferences;
    menuButton->images.at(kBackground)->sprite = looks.menuButtonBg;
    if (looks.buttonParticleRes) InstantiateAtOrigin(*looks.buttonParticleRes, *menuButton);
}

void SpecialEventMenuExtension::OpenSpecialEventMenu(UIItem&, int) {
    if (isUnlocked) return;
    if (AReusableItem* effect = menuButton->TryGetEffect(0)) effect->Play();
    SpecialEventMenu& eventMenu = *Ref(menuReference.GetTypedSafe<SpecialEventMenu>());
    eventMenu.backButtonAction.Renew(this, &SpecialEventMenuExtension::MenuBack);
    // The back handler is already in place here, and the items are filled in only if the push
    // succeeded.
    if (_menu->Flow().PushMenu(eventMenu)) eventMenu.PrepareItems(*availableEvent);
}

void SpecialEventMenuExtension::MenuBack(SpecialEventMenu& menu) {
    menu.Flow().PopMenuControlled(menu);
    menu.backButtonAction.Remove(this, &SpecialEventMenuExtension::MenuBack);
}

}  // namespace Varkel::Kolvark
