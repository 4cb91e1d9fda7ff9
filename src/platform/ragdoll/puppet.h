#pragma once

#include "platform/ragdoll/muscle.h"
#include "platform/scene/component.h"

namespace Varkel {

class Animator;

enum class PuppetState {
    Alive,  ///< The muscles chase the animation.
    Dead,   ///< Limp.
};

enum class PuppetMode {
    Active,
    Kinematic,  ///< While alive, the bodies follow the animation exactly.
};

/// An active ragdoll: jointed bodies below this object that chase an animated rig, whose bones are then drawn where
/// the bodies are. Only `Teleport` moves the rig's root. Deactivate this object to leave the rig to its animator.
///
/// Every descendant with a `Rigidbody` and a `ConfigurableJoint` becomes a muscle. It is placed on the rig's bone of
/// the same name and jointed to the muscle above it.
class Puppet : public Component {
    VARKEL_TYPE(Puppet, Component);

public:
    /// From 0 to 1: how firmly each body is held to its place in the world. At 0 the figure falls.
    float pinWeight = 1;
    /// From 0 to 1: how much of `muscleSpring` the joints use to hold the animated angles.
    float muscleWeight = 1;
    /// 50 is soft and 500 stiff.
    float muscleSpring = 100;
    /// Extra resistance in the joints, dead or alive; 100 is sluggish.
    float muscleDamper = 0;

    /// Leaves the weights alone. A figure that comes back to life gathers its strength over half a second.
    PuppetState State() const { return _state; }
    void SetState(PuppetState state);
    bool IsAlive() const { return _state == PuppetState::Alive; }

    PuppetMode Mode() const { return _mode; }
    void SetMode(PuppetMode mode);

    /// A frozen figure keeps the pose it has, whatever its state and mode.
    bool IsFrozen() const { return _isFrozen; }
    void SetFrozen(bool frozen);

    /// Moving it moves the whole animated rig. After replacing it, give each muscle its new target.
    Transform& TargetRoot() const;
    void SetTargetRoot(Transform& root);

    /// The one set, or else the first on or below the target root; null without either.
    Animator* TargetAnimator() const;
    void SetTargetAnimator(Animator* animator);

    /// The hip first, and every muscle before those that hang from it. The list never changes.
    std::vector<Muscle>& Muscles();
    Muscle& Hip() { return Muscles().at(0); }

    /// Null when it belongs to no muscle. A transform may be a bone or the object of a body.
    Muscle* FindMuscle(const Rigidbody& body);
    Muscle* FindMuscle(const ConfigurableJoint& joint);
    Muscle* FindMuscle(const Transform& transform);

    /// Puts the target root at `pose`, takes the bodies along as they lie and stops them.
    void Teleport(const Pose& pose);

    /// Cuts a muscle off for good. It and those that hang from it go limp and stay jointed to each other.
    void Sever(int muscleIndex);

private:
    friend class PuppetSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Collect(Transform& transform, int parentIndex);
    void AddMuscle(Rigidbody& body, ConfigurableJoint& joint, int parentIndex);
    void MeasureLoads();
    void ApplyKinematics();
    bool FollowsExactly() const { return _mode == PuppetMode::Kinematic && IsAlive() && !_isFrozen; }
    void PlaceBodies(const std::vector<Pose>& poses);
    void PlaceBodiesOnRig();
    void CarryBodies(const Pose& shift);
    Pose AnimatedPose(const Muscle& muscle) const;

    void Drive(float seconds);
    void Undraw();
    void ReadRig();
    void Draw();

    Ref<Transform> _targetRoot;
    PuppetState _state = PuppetState::Alive;
    PuppetMode _mode = PuppetMode::Active;
    bool _isFrozen = false;

    Ref<Component> _animator;
    std::vector<Muscle> _muscles;
    float _vigour = 1;  ///< Climbs from 0 to 1 after death.
    Vector3 _rootWhenDrawn = kZero;
    std::optional<Pose> _rootWhenLeft;  ///< Within this object, while it is inactive.
    bool _bodiesAreHeld = false;
    bool _needsMeasuring = true;
    bool _targetsAreStale = true;  ///< The targets' last poses say nothing of their speed.
    bool _rigWentOnAlone = false;  ///< Only the physics half was deactivated.
};

}  // namespace Varkel
