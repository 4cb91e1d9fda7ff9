#pragma once

#include "kits/road/road_tracker.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Rigidbody;
class RoadRunnerCharacter;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HandCharacter;
class Holdable;

/// Takes the hand out of free flight and runs it along a road. It starts disabled; enable it, then give it a road.
class RunnerCharacter : public Behaviour {
    VARKEL_TYPE(RunnerCharacter, Behaviour);

    Ref<HandCharacter> character;
    /// Does the running, with its own speeds and side limit. A runner camera follows it.
    Ref<RoadRunnerCharacter> runner;
    float defaultUpOffset = 2;
    /// x steers to the right; y is the share of the runner's speed.
    Vector2 MoveInput{0};

    /// Also swaps the hand's weapon manager for the runner's. This hides `Component::SetEnabled`.
    void SetEnabled(bool enabled);
    /// Puts the hand over the road, level with where it is now.
    void SetRoad(RoadGeneratorComponent::Data& road);

    /// The hand's height above the road.
    float UpOffset() const;
    void SetUpOffset(float offset);

    bool IsRunning() const { return Enabled() && _hasRoad; }
    Rigidbody& Body() const;
    Vector3 Velocity() const;
    /// The hand's grab filter: on the road it takes anything.
    bool ShouldHold(Holdable& /*holdable*/) const { return true; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    bool _hasRoad = false;
};

}  // namespace Varkel::Kolvark
