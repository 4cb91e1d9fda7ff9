/*
 * Splits a character with two cuts through the same plane, one at the head and one at the hip,
 * then ties the head's piece to the hip's piece with a locked joint. Either cut may yield nothing,
 * so each piece is tested before use.
 */
#include "machines/vertical_split.h"

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"

namespace Varkel::Kolvark {

void SplitDownTheMiddle(HoldableCharacter& character, Vector3 side, float push, const void* owner) {
    CharacterCutter& cutter = CharacterCutter::GetOrCreate(character);
    cutter.SwitchToCutMode(owner, /*showBones=*/false);
    const CharacterBodyReferences& body = character.bodyReferences;
    // With the hip at x = 2 and a side of (1, 0, 0), the plane passes through x = 2.1. The side
    // should have length 1, since its length scales both this offset and the force below.
    const Plane plane = Plane::FromNormalAndPoint(side, body.Hip().Position() + side * 0.1f);
    const Plane backup = Plane::FromNormalAndPoint({0, 0, 1}, kZero);
    Rigidbody& head = body.Head();
    Rigidbody* headPart = cutter.Cut2Pieces(plane, head, backup);
    if (headPart) {
        if (Transform* hipParent = body.Hip().GetTransform().Parent()) headPart->GetTransform().SetParent(hipParent);
    }
    Rigidbody* hipPart = cutter.Cut2Pieces(plane, body.Hip(), backup);
    auto loosen = [](Rigidbody& part) {
        part.SetKinematic(false);
        part.SetCollisionDetection(CollisionDetection::Continuous);
        part.SetInterpolation(RigidbodyInterpolation::Interpolate);
    };
    if (headPart) {
        loosen(*headPart);
        Transform& parts = headPart->GetTransform();
        // The body has just been made non-kinematic, and physics engines commonly need a mesh
        // collider on such a body to be convex.
        if (parts.ChildCount() > 0) parts.GetChild(0).GetSceneObject().AddComponent<MeshCollider>().SetConvex(true);
        auto& joint = headPart->GetSceneObject().AddComponent<ConfigurableJoint>();
        joint.SetAllMotions(JointMotion::Locked);
        if (hipPart) joint.SetConnectedBody(hipPart);
        headPart->AddForce(side * push);
    }
    if (auto* headJoint = head.GetSceneObject().GetComponent<ConfigurableJoint>()) {
        headJoint->SetAllMotions(JointMotion::Locked);
    }
    if (hipPart) loosen(*hipPart);
}

}  // namespace Varkel::Kolvark
