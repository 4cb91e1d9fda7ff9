/*
 * Keeps the state of seasonal events in the saved progress; the event object itself holds just its
 * settings. Facts about one event are stored under a prefix joined to its eventID, so events do
 * not disturb each other. Two keys without an id are common to the events: whether one was ever
 * purchased, and which scenery to go back to.
 */
#include "meta/events/special_event.h"

#include "flow/context/a_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "meta/store.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"

namespace Varkel::Kolvark {
namespace {

// Renaming one of these keys, or an event's id, cuts players off from what they have already
// saved.
constexpr const char* kAnyPurchasedKey = "IsAnyEventPurchased";
constexpr const char* kLastEnvironmentKey = "last_equipped_environment";
// These are followed by the event's id.
constexpr const char* kPurchased = "Purchased_";
constexpr const char* kAdCount = "UsedRewardedCount_";
constexpr const char* kEnabled = "EventEnabled_";
constexpr const char* kCompleted = "save_isEventCompleted_";

}  // namespace

VARKEL_FIELDS(SpecialEvent, eventID, eventName, eventStartTime, eventEndTime, rewardedCount, weaponCount,
              menuReferences);
VARKEL_FIELDS(SpecialEvent::MenuReferences, handEffects, weaponEffects, environmentEffects, menuBg, menuButtonBg,
              claimBg, nameSprite, buttonParticleRes);
VARKEL_FIELDS(SpecialEventItemGroup);

bool SpecialEvent::IsAnyEventPurchased(const AGameContext& context) {
    return context.GameProgressValue().GetBool(kAnyPurchasedKey);
}

int SpecialEvent::GetLastEquippedEnvItemId(const AGameContext& context) {
    return context.GameProgressValue().GetInt(kLastEnvironmentKey, -1);
}

void SpecialEvent::SaveLastEquippedEnvItem(AGameContext& context, int id) {
    StoreInt(context, kLastEnvironmentKey, id);
}

bool SpecialEvent::IsEventEnabled(const AGameContext& context) const {
    // An event with nothing stored counts as enabled.
    return context.GameProgressValue().GetBool(kEnabled + eventID, true);
}

void SpecialEvent::SetEventEnabled(AGameContext& context, bool enabled) const {
    StoreBool(context, kEnabled + eventID, enabled);
}

bool SpecialEvent::IsEventPurchased(const AGameContext& context) const {
    return context.GameProgressValue().GetBool(kPurchased + eventID);
}

void SpecialEvent::CompletePurchase(AGameContext& context) const {
    // Two flags are set: the common one that IsAnyEventPurchased reads, and this event's own for
    // IsEventPurchased.
    context.GameProgressValue().SetBool(kAnyPurchasedKey, true);
    StoreBool(context, kPurchased + eventID, true);
}

bool SpecialEvent::IsEventCompleted(const AGameContext& context) const {
    return context.GameProgressValue().GetBool(kCompleted + eventID);
}

void SpecialEvent::CompleteEvent(AGameContext& context) const {
    StoreBool(context, kCompleted + eventID, true);
}

int SpecialEvent::GetAdCount(const AGameContext& context) const {
    // Counted per event, so ads watched for one bring another no nearer to its rewardedCount.
    return context.GameProgressValue().GetInt(kAdCount + eventID);
}

void SpecialEvent::IncreaseAdCount(AGameContext& context) const {
    IncreaseStored(context, kAdCount + eventID);
}

std::string SpecialEvent::TimeLeftText() const {
    const TimeSpan left = eventEndTime.TimeRemainingFromNow();
    // The hours are those beyond the full days: 86 hours left give 3D/14H.
    return Format("{0}D/{1}H", left.Days(), left.Hours());
}

}  // namespace Varkel::Kolvark
