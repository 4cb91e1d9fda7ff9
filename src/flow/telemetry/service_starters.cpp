/*
 * Starts the reporting services from the engine's callbacks on each behaviour and passes
 * advertisement impressions on. The services belong to the engine, not to these objects, so the
 * social and feedback ones are asked for their state before being set up.
 * `MobileAnalyticsController` subscribes to impressions when created, and each one then goes to
 * both mobile analytics and `Grindle`.
 */
#include "flow/telemetry/service_starters.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/grindle.h"
#include "platform/services/reporting.h"
#include "platform/ui/pointer/event_system.h"

namespace Varkel {

VARKEL_FIELDS(SocialSdkInitializer);
VARKEL_FIELDS(MobileAnalyticsController);
VARKEL_FIELDS(UserReportingConfigureOnly);
VARKEL_FIELDS(PushNotificationHelper);
VARKEL_FIELDS(DuplicateEventSystemRemover);

void SocialSdkInitializer::OnCreate() {
    GetSceneObject().KeepAcrossScenes();
    SocialEvents& social = Engine::Get<SocialEvents>();
    if (social.IsInitialized()) return social.ActivateApp();
    // The callback captures the engine's service and not `this`, so it does not depend on this
    // behaviour still existing.
    social.Initialize([&social] {
        social.ActivateApp();
        social.SetAdvertiserTrackingEnabled(true);
    });
}

void SocialSdkInitializer::OnApplicationPause(bool paused) {
    if (paused) return;
    SocialEvents& social = Engine::Get<SocialEvents>();
    // The game can come back before initialization has succeeded, in which case it is requested
    // again here.
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize([&social] { social.ActivateApp(); });
}

void MobileAnalyticsController::OnCreate() {
    MobileAnalytics& analytics = Engine::Get<MobileAnalytics>();
    analytics.CheckAndFixDependencies([&analytics](MobileAnalytics::DependencyStatus status) {
        // Collection is switched on whatever the status, but the default instance is made only
        // when the dependencies are available.
        analytics.SetCollectionEnabled(true);
        if (status == MobileAnalytics::DependencyStatus::Available) return analytics.EnsureDefaultInstance();
        Log::Error("Mobile analytics is missing a dependency: {}", EnumName(status));
    });
    AdMediation::Current().onImpression.Add(this, &MobileAnalyticsController::OnImpression);
}

void MobileAnalyticsController::OnImpression(const AdImpression* impression) {
    if (!impression) return;
    const Grindle::Parameters source{{"ad_platform", "mediation"},
                                     {"ad_source", impression->adNetwork},
                                     {"ad_unit_name", impression->adUnit},
                                     {"ad_format", impression->instanceName}};
    // Only mobile analytics gets the currency and value; `Grindle` gets the plain source. Unknown
    // revenue is sent as empty text, which keeps it distinct from 0.
    EventParameters withRevenue;
    for (const auto& [name, text] : source) withRevenue.Add(name, text);
    withRevenue.Add("currency", "USD");
    withRevenue.Add("value", impression->revenue ? ToText(*impression->revenue) : "");

    for (const char* event : {"ad_impression", "custom_ad_impression"})
        Engine::Get<MobileAnalytics>().LogEvent(event, withRevenue);
    // The count is read before it is raised, so the first impression is sent with 0. It lives in
    // the engine and so carries on if this behaviour is made anew.
    Grindle::SendEvent("AdImpression", Engine::Get<Counter>().cnt++, source);
}

void UserReportingConfigureOnly::OnFirstFrame() {
    UserFeedback& feedback = Engine::Get<UserFeedback>();
    if (!feedback.HasClient()) feedback.Configure();
}

void DuplicateEventSystemRemover::OnCreate() {
    for (EventSystem* other : Scene::FindAll<EventSystem>()) {
        const bool fromEarlierScene = Scene::IsKeptAcrossScenes(other->GetSceneObject());
        // The object's own event system is passed over, or a kept object would destroy itself. One
        // other kept system is enough to decide, so the search ends there.
        if (fromEarlierScene && &other->GetSceneObject() != &GetSceneObject()) return GetSceneObject().Destroy();
    }
}

}  // namespace Varkel
