#pragma once

#include "platform/physics3d/sphere_collider.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark::Test {

/// Logs what enters and leaves a trigger, and can make the trigger pulse to show what resizing sets off.
class TriggerEventTests : public Behaviour {
    VARKEL_TYPE(TriggerEventTests, Behaviour);

    class SizeModule {
        VARKEL_RECORD(SizeModule);

        bool enabled = false;
        /// Seconds at each of the two radii.
        float period = 0;
        float alternativeSize = 0;

        void Update(const TriggerEventTests& owner);

    private:
        float _lastFlipTime = 0;
        bool _alternativeSize = false;
    };

    Ref<SphereCollider> trigger;
    SizeModule sizeModule;

private:
    void OnCreate() override { _triggerRadius = trigger->Radius(); }
    void OnPhysicsStep() override { sizeModule.Update(*this); }
    void OnTriggerEnter(Collider&) override { LogEvent("enter"); }
    void OnTriggerExit(Collider&) override { LogEvent("exit"); }
    void LogEvent(std::string_view event) const;

    float _triggerRadius = 0;
};

}  // namespace Varkel::Kolvark::Test
