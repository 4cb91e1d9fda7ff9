#pragma once

#include <functional>

#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/math/vector.h"

namespace Varkel {
class Rigidbody;
class Transform;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Pulls a character's hands and feet toward four points, until its station lets them go one by one.
class CharacterStretcherModule {
    VARKEL_RECORD(CharacterStretcherModule);

    /// How far a joint may open, in world units.
    struct JointProperties {
        VARKEL_RECORD(JointProperties);

        float parentTearLimit = 0;
        float tearLimit = 0;
        float baseLimit = 0;
    };

    JointProperties springJointProperties;
    /// Speed for each unit of distance from the target.
    float magnitude = 0;
    /// The targets, in the station's space.
    Vector3 leftHandPos, rightHandPos, leftLegPos, rightLegPos, hipPos;
    /// It finishes when this many bodies, and one more for the hip, are still pulled.
    int bodyPartCountToReleaseCharacter = 0;
    bool disableHip = false;

    void Init(HoldableCharacter& character, const Transform& station, std::function<void()> onFinish);
    /// Loosens and pulls the next body down from `bodyPart`. Throws `DuplicateKeyError` if that is pulled already.
    void Stretch(Rigidbody& bodyPart, Vector3 target);
    /// The station calls this in each physics step.
    void FUpdate();
    /// Lets one of `BodyTargetPairs` go, and finishes if that leaves the set number.
    void Release(Rigidbody& bodyPart);
    void UnStretch(Rigidbody& bodyPart);

    /// The pulled bodies and their targets in the world.
    const OrderedMap<Ref<Rigidbody>, Vector3>& BodyTargetPairs() const { return _bodyTargetPairs; }

private:
    void RestoreJoint(const Rigidbody& body) const;

    Ref<Rigidbody> _hip;
    OrderedMap<Ref<Rigidbody>, Vector3> _bodyTargetPairs;
    std::function<void()> _onFinish;
};

}  // namespace Varkel::Kolvark
