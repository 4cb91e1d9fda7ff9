#pragma once

#include "characters/ai/movement_obstacle_detector.h"
#include "characters/driver/ragdoll_character.h"

namespace Varkel::Kolvark {

/// Makes the driver on its object run from a point.
class PuppetRunAwayBehaviour : public Component, public RagdollCharacter::IBehaviour {
    VARKEL_TYPE(PuppetRunAwayBehaviour, Component);

    /// What happens to the driver's speeds while it flees.
    enum class SpeedMode { DontChange, UseMultiplayers, UseOverride };

    struct SpeedValues {
        VARKEL_RECORD(SpeedValues);

        Vector2 movementSpeed{0, 0};
        float turnSpeed = 0;

        void Apply(RagdollCharacter& character, float moveMultiplayer = 1, float turnMultiplayer = 1) const;
    };

    float runSpeedMultiplayer = 1;
    float turnSpeedMultiplayer = 1;
    SpeedValues overrideSpeedValues;
    SpeedMode speedMode = SpeedMode::DontChange;
    MovementObstacleDetector movementObstacleDetector;

    /// Starts fleeing, or goes on.
    void UpdateTarget(Vector3 danger);
    void StopRunning();
    bool Following() const { return _following; }
    /// Sets the speed of `UseOverride`; 0 leaves it.
    void OverrideSpeedByRemote(float speed);

    void PuppetUpdate(RagdollCharacter& character) override;
    int Priority() const override { return 10; }

protected:
    void OnCreate() override;

private:
    Ref<RagdollCharacter> _character;
    SpeedValues _originalSpeed;
    Vector3 _target = kZero;
    bool _following = false;
};

}  // namespace Varkel::Kolvark
