/*
 * Sends named events to the analytics service, turning the zero-based level index into the number
 * that players see and looking up the worn skin through the hand.
 */
#include "control/services/mobile_analytics_helper.h"

#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "hand/skins/hand_skin_manager.h"
#include "platform/base/text.h"
#include "platform/services/reporting.h"

namespace Varkel::Kolvark {
namespace {

constexpr std::array kMilestones{5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// Never fails for want of a skin: a missing manager gives a telltale text, and no worn item gives
// an empty name. A manager that is present must have its skinSet.
std::string SkinName(const HandCharacter& hand, AGameContext& context) {
    const auto* skins = hand.GetComponent<HandSkinManager>();
    if (!skins) return "Hand is missing HandSkinManager!";
    const ItemSet::Item* worn = skins->skinSet->GetEquippedItem(context);
    return worn ? worn->name : "";
}

}  // namespace

void MobileAnalyticsHelper::FireLevelUpEvent(int levelIndex, const HandCharacter& hand, const BaseLevelPlayer& player) {
    const int number = levelIndex + 1;
    MobileAnalytics& analytics = Engine::Get<MobileAnalytics>();
    analytics.LogEvent("level_up",
                       {{MobileAnalytics::kEventLevelUp, number},
                        {MobileAnalytics::kParameterCharacter, SkinName(hand, BaseLevelPlayer::ContextOf(player))}});
    // Index 4 becomes number 5 and also sends "level_5"; index 5 becomes 6, which is not in the
    // list, and sends only "level_up".
    if (std::ranges::count(kMilestones, number) > 0) analytics.LogEvent("level_" + ToText(number));
}

void MobileAnalyticsHelper::FireWatchedRewardedEvent() {
    Engine::Get<MobileAnalytics>().LogEvent("rw");
}

}  // namespace Varkel::Kolvark
