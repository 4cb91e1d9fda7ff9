#pragma once

#include <string>

#include "flow/context/a_game_context.h"
#include "flow/levels/base_level_player.h"
#include "flow/levels/level_id.h"

namespace Varkel {

/// Reports a level's start and end to the game context and to the social network. An error while reporting is logged
/// and goes no further.
class TelemetryModule {
public:
    using Parameters = AGameContext::AnalyticsParameters;

    Ref<BaseLevelPlayer> player;

    TelemetryModule() = default;
    TelemetryModule(const TelemetryModule&) = delete;
    TelemetryModule& operator=(const TelemetryModule&) = delete;
    virtual ~TelemetryModule();

    /// With `autoFireEvents` the start is reported now and the end when the level finishes.
    void TrackLevel(BaseLevelPlayer& levelPlayer, bool autoFireEvents);

    /// Unless forced, a start is reported only when no level is running, and an end only when one is.
    void LevelStart(bool forced = false);
    void LevelSuccess(bool forced = false, const Parameters& optParamsForEvent = {});
    void LevelFail(bool forced = false);

    /// The number that players see or, for a level outside the order, its packed id.
    int CurrentLevelNumber() const;
    std::string CurrentLevelName() const;
    LevelId GetLevelId() const;
    float Score() const { return player->Score(); }
    static bool IsTelemetryDisabled() { return Engine::Settings().development; }

protected:
    virtual void FireLevelStartEvent();
    virtual void FireLevelSuccessEvent(const Parameters& optParamsForEvent);
    virtual void FireLevelFailEvent();

private:
    struct Report;

    AGameContext& Context() const { return BaseLevelPlayer::ContextOf(*player); }
    MenuManager& Flow() const;
    void OnLevelResult(BaseLevelPlayer& finished, const BaseLevelPlayer::LevelFinishParams& params);
    void Fire(const Report& report, const Parameters& parameters);

    bool _finished = true;
};

}  // namespace Varkel
