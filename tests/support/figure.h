#pragma once

#include "platform/assets/assets.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

/// The bare ragdoll rig with a gait made of sine waves, for the tests and the benchmarks of the ragdoll itself.
class Figure {
public:
    static constexpr float kHeight = 5;
    static constexpr float kStridesPerSecond = 1.5f;

    explicit Figure(SceneObject& object = Instantiate(Assets::Load<SceneObject>("templates/characters/rig")))
        : object(object), puppet(*object.GetComponentInChildren<Puppet>()) {}

    Muscle& operator[](std::string_view bone) const {
        return *puppet.FindMuscle(*puppet.TargetRoot().FindDescendant(bone));
    }

    /// Writes a moment of the gait onto the bones. An `effort` of 0 stands with hanging arms, 1 runs.
    void PoseStride(float radians, float effort) const {
        puppet.Hip().Target().SetLocalPose({{0, 2.2f, 0}, Euler(8 * effort, 0, 0)});
        (*this)["Head"].Target().SetLocalRotation(kIdentity);
        for (const auto& [name, side] : {std::pair<std::string, float>("Left", -1), {"Right", 1}}) {
            const float swing = side * effort * std::sin(radians);
            const float lift = effort * (1 - side * std::cos(radians));
            (*this)[name + "UpperArm"].Target().SetLocalEulerAngles({-45 * swing, 0, -side * 75});
            (*this)[name + "Forearm"].Target().SetLocalEulerAngles({0, -side * (10 + 60 * effort), 0});
            (*this)[name + "Hand"].Target().SetLocalRotation(kIdentity);
            (*this)[name + "Thigh"].Target().SetLocalEulerAngles({40 * swing - 25 * effort, 0, 0});
            (*this)[name + "Shin"].Target().SetLocalEulerAngles({10 * effort + 35 * lift, 0, 0});
            (*this)[name + "Foot"].Target().SetLocalRotation(kIdentity);
        }
    }

    /// From now on the rig runs, at so many units and degrees a second.
    void Run(float speed, float turnSpeed) const {
        Runner& runner = object.GetOrAddComponent<Runner>();
        runner.root = puppet.TargetRoot();
        runner.velocity = kForward * speed;
        runner.turnSpeed = turnSpeed;
    }

    /// The farthest that any body is from where the animation has it.
    float Drift() const {
        float drift = 0;
        for (const Muscle& muscle : puppet.Muscles()) {
            if (!muscle.IsSevered())
                drift = std::max(drift, Distance(muscle.body->Position(), muscle.AnimatedPosition()));
        }
        return drift;
    }

    SceneObject& object;
    Puppet& puppet;

private:
    struct Runner : Behaviour {
        // Kept rather than looked up in each step, which the ragdoll benchmarks would count as the engine's.
        void OnPhysicsStep() override {
            root->Translate(velocity * Time::Delta());
            root->Rotate(Euler(0, turnSpeed * Time::Delta(), 0));
        }
        void OnFrame() override { Figure(GetSceneObject()).PoseStride(Time::Now() * kStridesPerSecond * 2 * kPi, 1); }

        Ref<Transform> root;
        Vector3 velocity;
        float turnSpeed = 0;
    };
};

}  // namespace Varkel
