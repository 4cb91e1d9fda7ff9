/*
 * Pulls bodies toward fixed world points by setting their velocity, with their joints loosened so
 * that the limbs can give. `Init` fills the map of bodies and targets, `FUpdate` drives whatever
 * is in it, and `Release` takes bodies out until few enough remain, then restores the rest and
 * reports the end.
 */
#include "characters/body/character_stretcher_module.h"

#include "characters/character/holdable_character.h"
#include "flow/levels/base_level_player.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kSecondsForHipToSettle = 1;

}  // namespace

VARKEL_FIELDS(CharacterStretcherModule, springJointProperties, magnitude, leftHandPos, rightHandPos, leftLegPos,
              rightLegPos, hipPos, bodyPartCountToReleaseCharacter, disableHip);
VARKEL_FIELDS(CharacterStretcherModule::JointProperties, parentTearLimit, tearLimit, baseLimit);

void CharacterStretcherModule::Init(HoldableCharacter& character, const Transform& station,
                                    std::function<void()> onFinish) {
    const CharacterBodyReferences& body = character.bodyReferences;
    _hip = body.Hip();
    _onFinish = std::move(onFinish);
    _bodyTargetPairs.Clear();
    if (!disableHip) {
        _bodyTargetPairs.Add(_hip, station.TransformPoint(hipPos));
        const auto freezeHip = [this] {
            // The action runs a second later, when the hip may have been let go already; freezing
            // it then would leave it stuck.
            if (_bodyTargetPairs.Contains(_hip)) _hip->SetFreezeRotation(true);
        };
        character.Player().GetFixedRoutineManager().DoAction(freezeHip, kSecondsForHipToSettle);
    }
    Stretch(body.LeftLeg(), station.TransformPoint(leftLegPos));
    Stretch(body.RightLeg(), station.TransformPoint(rightLegPos));
    Stretch(body.Leftarm(), station.TransformPoint(leftHandPos));
    Stretch(body.RightArm(), station.TransformPoint(rightHandPos));
}

void CharacterStretcherModule::Stretch(Rigidbody& bodyPart, Vector3 target) {
    // The joint loosened is that of the first child, so the map holds the child's body and not
    // `bodyPart`.
    ConfigurableJoint& joint = *bodyPart.GetTransform().GetChild(0).GetComponent<ConfigurableJoint>();
    _bodyTargetPairs.Add(joint.Body(), target);
    joint.SetLinearMotion(JointMotion::Limited);
    joint.SetAngularMotion(JointMotion::Locked);
    joint.SetLinearLimit(springJointProperties.tearLimit);
}

void CharacterStretcherModule::FUpdate() {
    for (const auto& [body, target] : _bodyTargetPairs) body->SetVelocity(magnitude * (target - body->Position()));
}

void CharacterStretcherModule::Release(Rigidbody& bodyPart) {
    UnStretch(bodyPart);
    // With a count of 2 and five bodies pulled, the first release leaves 4 and the second 3, which
    // is 2 + 1 and finishes.
    if (_bodyTargetPairs.Count() != bodyPartCountToReleaseCharacter + 1) return;
    for (const auto& [body, target] : _bodyTargetPairs) {
        // The hip was added without `Stretch`, so its joint was never loosened.
        if (body != _hip) RestoreJoint(*body);
    }
    // Runs before the map is cleared, so the callback can still see which bodies were left.
    if (_onFinish) _onFinish();
    _hip->SetFreezeRotation(false);
    _bodyTargetPairs.Clear();
}

void CharacterStretcherModule::UnStretch(Rigidbody& bodyPart) {
    RestoreJoint(bodyPart);
    _bodyTargetPairs.Remove(bodyPart);
}

void CharacterStretcherModule::RestoreJoint(const Rigidbody& body) const {
    ConfigurableJoint& joint = *body.GetComponent<ConfigurableJoint>();
    joint.SetAllMotions(JointMotion::Locked);
    joint.SetLinearLimit(springJointProperties.baseLimit);
}

}  // namespace Varkel::Kolvark
