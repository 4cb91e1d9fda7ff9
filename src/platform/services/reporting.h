#pragma once

// The services that the game only reports to. Each is reached with `Engine::Get` and writes to the `EventSink`.

#include <functional>
#include <optional>
#include <string>

#include "platform/services/event_sink.h"

namespace Varkel {

/// The mobile analytics service.
class MobileAnalytics {
public:
    enum class DependencyStatus { Available, Unavailable };

    /// The service's standard names.
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterCharacter = "character";

    /// `onChecked` runs on a later frame.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked);
    void SetCollectionEnabled(bool enabled) { _collecting = enabled; }
    /// Makes sure that the service's default application instance exists.
    void EnsureDefaultInstance();
    void LogEvent(std::string_view name, const EventParameters& parameters = {});

private:
    bool _collecting = true;
    bool _hasInstance = false;
};

/// The social network's app events.
class SocialEvents {
public:
    bool IsInitialized() const { return _initialized; }
    /// `onInitialized` runs on a later frame.
    void Initialize(std::function<void()> onInitialized);
    void ActivateApp();
    void SetAdvertiserTrackingEnabled(bool enabled);
    void LogAppEvent(std::string_view name, const EventParameters& parameters);

private:
    bool _initialized = false;
};

/// The install-attribution service.
class AttributionService {
public:
    void TrackEvent(std::string_view token);
};

/// The store's in-app review prompt. Callbacks run on a later frame.
class StoreReview {
public:
    /// The store's permission to prompt once.
    struct ReviewInfo {
        int number = 0;
    };

    /// `onAnswer` gets nothing when the store refuses.
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer);
    void LaunchReviewFlow(ReviewInfo info, std::function<void()> onFinished);

private:
    int _requests = 0;
};

/// The user-feedback service.
class UserFeedback {
public:
    bool HasClient() const { return _configured; }
    void Configure();

private:
    bool _configured = false;
};

}  // namespace Varkel
