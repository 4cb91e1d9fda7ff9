#pragma once

#include <string>
#include <vector>

#include "flow/items/item_group_data.h"
#include "meta/events/time_picker.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// A seasonal bundle of skins, weapons and scenery, unlocked by watching ads. Its state is in the saved progress.
class SpecialEvent : public Behaviour {
    VARKEL_TYPE(SpecialEvent, Behaviour);

    struct MenuReferences {
        VARKEL_RECORD(MenuReferences);

        /// Laid on the items' icons, by position.
        std::vector<Ref<SceneObject>> handEffects;
        std::vector<Ref<SceneObject>> weaponEffects;
        std::vector<Ref<SceneObject>> environmentEffects;
        Ref<Sprite> menuBg;
        Ref<Sprite> menuButtonBg;
        Ref<Sprite> claimBg;
        Ref<Sprite> nameSprite;
        Ref<SceneObject> buttonParticleRes;
    };

    /// The suffix of its saved keys.
    std::string eventID;
    std::string eventName;
    TimePicker eventStartTime;
    TimePicker eventEndTime;
    /// Ads to watch.
    int rewardedCount = 0;
    /// How many are given of each weapon.
    int weaponCount = 0;
    MenuReferences menuReferences;

    static bool IsAnyEventPurchased(const AGameContext& context);
    /// The id of the scenery in use before an event's; -1 for none.
    static int GetLastEquippedEnvItemId(const AGameContext& context);
    static void SaveLastEquippedEnvItem(AGameContext& context, int id);

    bool IsEventAvailable() const { return IsEventRunning(eventStartTime, eventEndTime); }
    bool IsEventEnabled(const AGameContext& context) const;
    void SetEventEnabled(AGameContext& context, bool enabled) const;
    bool IsEventPurchased(const AGameContext& context) const;
    void CompletePurchase(AGameContext& context) const;
    /// Whether its end has been dealt with.
    bool IsEventCompleted(const AGameContext& context) const;
    void CompleteEvent(AGameContext& context) const;
    int GetAdCount(const AGameContext& context) const;
    void IncreaseAdCount(AGameContext& context) const;

    /// As in "3D/14H".
    std::string TimeLeftText() const;
};

/// The items of an event: a rule set each for skins, weapons and scenery.
class SpecialEventItemGroup : public ItemGroupData {
    VARKEL_TYPE(SpecialEventItemGroup, ItemGroupData);

    void GetAllItems(int /*id*/) const {}
};

}  // namespace Varkel::Kolvark
