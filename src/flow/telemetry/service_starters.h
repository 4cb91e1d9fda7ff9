#pragma once

// The small behaviours on the boot object that start the platform's services.

#include "platform/scene/behaviour.h"

namespace Varkel {

struct AdImpression;

/// Tells the social network whenever the game starts or comes back. Its object outlives scene loads.
class SocialSdkInitializer : public Behaviour {
    VARKEL_TYPE(SocialSdkInitializer, Behaviour);

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};

/// Starts mobile analytics and reports every advertisement seen.
class MobileAnalyticsController : public Behaviour {
    VARKEL_TYPE(MobileAnalyticsController, Behaviour);

private:
    /// Impressions reported in this run.
    struct Counter {
        int cnt = 0;
    };

    void OnCreate() override;
    void OnImpression(const AdImpression* impression);
};

/// Configures the user-feedback service unless something else has.
class UserReportingConfigureOnly : public Behaviour {
    VARKEL_TYPE(UserReportingConfigureOnly, Behaviour);

private:
    void OnFirstFrame() override;
};

/// Where push notifications will be set up. The game sends none.
class PushNotificationHelper : public Behaviour {
    VARKEL_TYPE(PushNotificationHelper, Behaviour);
};

/// Destroys its object, a scene's event system, when one from an earlier scene is still there.
class DuplicateEventSystemRemover : public Behaviour {
    VARKEL_TYPE(DuplicateEventSystemRemover, Behaviour);

private:
    void OnCreate() override;
};

}  // namespace Varkel
