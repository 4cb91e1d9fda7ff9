/*
 * Turns the start and end of a level into reports. `TrackLevel` remembers the player and can
 * subscribe to its finish, which `OnLevelResult` sorts into success or failure. The `Level`
 * methods let a report through according to `_finished`, and the virtual `Fire` methods hand the
 * texts to `Fire`. The flag begins as true so that the first start passes. A player must be set
 * before anything is reported, because the context, level and score are reached through it.
 */
#include "flow/telemetry/telemetry_module.h"

#include "flow/menus/menu_manager.h"
#include "platform/base/log.h"
#include "platform/services/reporting.h"

namespace Varkel {

struct TelemetryModule::Report {
    const char* event;
    const char* socialEvent;
    const char* word;
    const char* failure;
    // Also steers the error log: the exception's own text is written only when this is false.
    bool withScore;
};

TelemetryModule::~TelemetryModule() {
    // The player can outlive this module and would otherwise call a destroyed object when the
    // level finishes.
    if (player) player->OnLevelFinish.Remove(this, &TelemetryModule::OnLevelResult);
}

void TelemetryModule::TrackLevel(BaseLevelPlayer& levelPlayer, bool autoFireEvents) {
    if (player && player != &levelPlayer) player->OnLevelFinish.Remove(this, &TelemetryModule::OnLevelResult);
    player = levelPlayer;
    if (!autoFireEvents) return;
    LevelStart();
    levelPlayer.OnLevelFinish.Renew(this, &TelemetryModule::OnLevelResult);
}

void TelemetryModule::OnLevelResult(BaseLevelPlayer&, const BaseLevelPlayer::LevelFinishParams& params) {
    params.success ? LevelSuccess() : LevelFail();
}

void TelemetryModule::LevelStart(bool forced) {
    // The exchange stands first so that the flag is updated even when forced. A second start in a
    // row finds false and is dropped.
    if (std::exchange(_finished, false) || forced) FireLevelStartEvent();
}

void TelemetryModule::LevelSuccess(bool forced, const Parameters& optParamsForEvent) {
    // The first end sets the flag, so a failure after a success is dropped unless forced.
    if (!std::exchange(_finished, true) || forced) FireLevelSuccessEvent(optParamsForEvent);
}

void TelemetryModule::LevelFail(bool forced) {
    if (!std::exchange(_finished, true) || forced) FireLevelFailEvent();
}

MenuManager& TelemetryModule::Flow() const {
    return *Ref(Context().GetMenuManager());
}

int TelemetryModule::CurrentLevelNumber() const {
    return Context().LastOpenedLevelNumber().value_or(GetLevelId().Value());
}

std::string TelemetryModule::CurrentLevelName() const {
    return Flow().LastOpenedLevelName();
}

LevelId TelemetryModule::GetLevelId() const {
    return Flow().LastOpenedId();
}

void TelemetryModule::FireLevelStartEvent() {
    Fire({"level_started", "fb_mobile_level_started", "start", "Exception at telemetry level start: ", false}, {});
}

void TelemetryModule::FireLevelSuccessEvent(const Parameters& optParamsForEvent) {
    Fire({"level_completed", "fb_mobile_level_achieved", "success", "Exception at telemetry level success", true},
         optParamsForEvent);
}

void TelemetryModule::FireLevelFailEvent() {
    Fire({"level_failed", "fb_mobile_level_failed", "fail", "Exception at telemetry level fail", true}, {});
}

void TelemetryModule::Fire(const Report& report, const Parameters& parameters) {
    // One `try` covers both reports, so an error in the first also skips the second.
    try {
        Context().FireAnalyticsEvent(report.event, parameters);
        // The game context has its event by now; disabled telemetry drops only the log line and
        // the social event.
        if (IsTelemetryDisabled()) return;
        Log::Info("telemetry {}: {} {}", report.word, CurrentLevelNumber(), CurrentLevelName());

        EventParameters social{{"level_index", CurrentLevelNumber()}, {"level_name", CurrentLevelName()}};
        if (report.withScore) social.Add("Score", Score());
        Engine::Get<SocialEvents>().LogAppEvent(report.socialEvent, social);
    } catch (const std::exception& error) {
        Log::Error("{}", report.failure);
        if (!report.withScore) Log::Error("{}", error.what());
    }
}

}  // namespace Varkel
