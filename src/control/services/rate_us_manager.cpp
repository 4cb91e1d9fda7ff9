/*
 * Asks for a store review at chosen level starts. On the first frame the remote values are laid
 * over the configured ones, and only then does it start listening to the game context, so the
 * level starts it hears of are judged by the merged numbers.
 */
#include "control/services/rate_us_manager.h"

#include "control/level_period.h"
#include "flow/context/a_game_context.h"
#include "platform/reflect/describe.h"
#include "platform/services/reporting.h"

namespace Varkel::Kolvark {
namespace {

// The present value is also the fallback passed to the lookup; an empty key leaves it untouched.
void ReadRemote(const std::string& key, int& value) {
    if (!key.empty()) value = Grindle::GetRemoteInt(key, value);
}

}  // namespace

VARKEL_FIELDS(RateUsManager, defaultConfig, remoteConfigAfterLevelKey, remoteConfigFrequencyKey);
VARKEL_FIELDS(RateUsManager::Config, rateUsAfterLevel, rateUsFrequency);

void RateUsManager::OnFirstFrame() {
    ReadRemote(remoteConfigAfterLevelKey, defaultConfig.rateUsAfterLevel);
    ReadRemote(remoteConfigFrequencyKey, defaultConfig.rateUsFrequency);
    ListenTo(*Ref(Ref(GetTransform().Parent())->GetComponentInChildren<AGameContext>()));
}

void RateUsManager::OnLevelStart(int levelNumber) {
    if (LevelPeriod{defaultConfig.rateUsAfterLevel, defaultConfig.rateUsFrequency}.Includes(levelNumber)) {
        RequestRating();
    }
}

void RateUsManager::RequestRating() const {
    Engine::Get<StoreReview>().RequestReviewFlow([](std::optional<StoreReview::ReviewInfo> info) {
        // The launch needs the info that the request delivers; without it the flow ends here.
        if (info) Engine::Get<StoreReview>().LaunchReviewFlow(*info, [] {});
    });
}

}  // namespace Varkel::Kolvark
