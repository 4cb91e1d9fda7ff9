/*
 * One engine system holds the enabled drivers and updates them in the animation phase, by scaled
 * or unscaled frame time. A subclass that overrides `OnEnable` or `OnDisable` must call the one
 * here too, or it is not added or removed.
 */
#include "platform/animation/animation_driver.h"

#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/running_components.h"
#include "platform/scene/time.h"

namespace Varkel {
namespace {

struct AnimationSystem : System {
    void Run(Phase phase) override {
        if (phase != Phase::Animate) return;
        drivers.ForEach([](AnimationDriver& driver) {
            driver.Update(driver.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
        });
    }

    RunningComponents<AnimationDriver> drivers;
};

}  // namespace

VARKEL_FIELDS(AnimationDriver, unscaledTime);

void AnimationDriver::OnEnable() {
    Engine::Get<AnimationSystem>().drivers.Add(*this);
}

void AnimationDriver::OnDisable() {
    Engine::Get<AnimationSystem>().drivers.Remove(*this);
}

}  // namespace Varkel
