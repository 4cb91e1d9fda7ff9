#pragma once

#include <optional>
#include <vector>

#include "platform/base/object.h"
#include "platform/math/geometry.h"

namespace Varkel {

class Collider;
class ConfigurableJoint;
class Rigidbody;
class Transform;

/// One body of a `Puppet` together with the animated bone that it chases.
class Muscle {
public:
    Ref<Rigidbody> body;
    Ref<ConfigurableJoint> joint;
    std::vector<Ref<Collider>> colliders;

    /// These multiply the puppet's.
    float pinWeight = 1;
    float muscleWeight = 1;
    float muscleDamper = 1;

    /// Where the animation had the body's centre of mass at the last step. The pin takes the target's speed from it,
    /// so whoever shifts the rig without meaning it as movement shifts this too.
    Vector3 animatedCenterOfMass = kZero;

    /// The bone, which is drawn where the body is.
    Transform& Target() const;
    void SetTarget(Transform& bone);

    /// Where the animation had the bone at the last step, untouched by physics. Once severed, where the body is.
    Vector3 AnimatedPosition() const { return _animated.position; }
    Quaternion AnimatedRotation() const { return _animated.rotation; }

    /// Its place in the puppet's list, and that of the muscle it hangs from (-1 for the hip).
    int Index() const { return _index; }
    int ParentIndex() const { return _parentIndex; }

    /// Whether it, or a muscle above it, has been cut off.
    bool IsSevered() const { return _isSevered; }

    /// A kinematic muscle stays where it is, whatever state the puppet goes through.
    void SetKinematic(bool kinematic);

private:
    friend class Puppet;

    /// Pulls the body toward `_animated`, which was `previous` a step ago, against the world's `gravity`.
    void Pin(const Pose& previous, float weight, float seconds, Vector3 gravity);
    void Flex(const Muscle& parent, float spring, float damper);
    /// Moves the kinematic body onto `_animated`.
    void Follow(float seconds);

    /// Gives the bone its animated pose back, except where something else has written it since `Draw`.
    void Undraw();
    void Draw();

    Ref<Transform> _target;
    int _index = 0;
    int _parentIndex = -1;
    bool _isSevered = false;
    bool _isKinematic = false;
    float _load = 0;  ///< The inertia about the joint of all that hangs from it.

    Pose _inRig;                      ///< The animated bone within the target root.
    Pose _animated;                   ///< The same in the world.
    Pose _animatedLocal;              ///< What the bone held before `Draw`,
    std::optional<Pose> _drawnLocal;  ///< and after.
};

}  // namespace Varkel
