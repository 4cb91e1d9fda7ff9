/*
 * Turns calls on the reporting services into records in the event sink, each under its service's
 * name. Callbacks go through the reply queue, so they run after the caller has returned. The
 * answers are decided here: the dependency check reports available, and a review request is
 * granted.
 */
#include "platform/services/reporting.h"

#include <utility>

#include "platform/services/replies.h"

namespace Varkel {
namespace {

void Record(std::string_view service, std::string_view event, const EventParameters& parameters = {}) {
    Engine::Get<EventSink>().Record(service, event, parameters);
}

}  // namespace

void MobileAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    Replies::Post([onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

void MobileAnalytics::EnsureDefaultInstance() {
    // The flag is set even while collection is off, so a session start dropped then is not
    // recorded later.
    if (!std::exchange(_hasInstance, true)) LogEvent("session_start");
}

void MobileAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (_collecting) Record("mobile", name, parameters);
}

void SocialEvents::Initialize(std::function<void()> onInitialized) {
    Replies::Post([this, onInitialized = std::move(onInitialized)] {
        // Set with the reply and not at the call, so `IsInitialized` stays false until just before
        // the callback runs. The object must outlive the queued reply.
        _initialized = true;
        onInitialized();
    });
}

void SocialEvents::ActivateApp() {
    LogAppEvent("activate_app", {});
}

void SocialEvents::SetAdvertiserTrackingEnabled(bool enabled) {
    LogAppEvent("advertiser_tracking", {{"enabled", enabled}});
}

void SocialEvents::LogAppEvent(std::string_view name, const EventParameters& parameters) {
    Record("social", name, parameters);
}

void AttributionService::TrackEvent(std::string_view token) {
    Record("attribution", token);
}

void StoreReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) {
    // The number is fixed at the request, not at the answer: the first request carries 1, the
    // second 2.
    Replies::Post([info = ReviewInfo{++_requests}, onAnswer = std::move(onAnswer)] { onAnswer(info); });
}

void StoreReview::LaunchReviewFlow(ReviewInfo info, std::function<void()> onFinished) {
    Record("review", "prompt", {{"number", info.number}});
    Replies::Post(std::move(onFinished));
}

void UserFeedback::Configure() {
    _configured = true;
    Record("feedback", "configure");
}

}  // namespace Varkel
