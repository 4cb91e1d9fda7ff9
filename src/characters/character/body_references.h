#pragma once

#include <array>

#include "platform/base/object.h"
#include "platform/math/vector.h"

namespace Varkel {
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The main parts of a character. An arm or a leg is the middle one of its limb's three bodies.
class CharacterBodyReferences {
    VARKEL_RECORD(CharacterBodyReferences);

    /// Head, left arm, right arm, left leg, right leg, hip, pupils, whites of the eyes.
    using Meshes = std::array<Ref<SkinnedMeshRenderer>, 8>;

    /// Where equipment sits, as seen from the right hand and from the head.
    Vector3 handHoldPos = kZero;
    Vector3 headEquipmentPos = kZero;

    Rigidbody& Head() const;
    Rigidbody& Leftarm() const;
    Rigidbody& RightArm() const;
    Rigidbody& LeftLeg() const;
    Rigidbody& RightLeg() const;
    Rigidbody& Hip() const;
    /// A rig that names no hands uses the first body below the arm.
    Rigidbody& RightHand() const;
    Rigidbody& LeftHand() const;

    static Vector3 Mirror(Vector3 relativePos) { return WithX(relativePos, -relativePos.x); }
    Vector3 RightHandHoldPos() const { return handHoldPos; }
    Vector3 LeftHandHoldPos() const { return Mirror(handHoldPos); }

    const Ref<SkinnedMeshRenderer>& HeadMeshRenderer() const { return _headMesh; }
    const Ref<SkinnedMeshRenderer>& LeftArmMeshRender() const { return _leftArmMesh; }
    const Ref<SkinnedMeshRenderer>& RightArmMeshRenderer() const { return _rightArmMesh; }
    const Ref<SkinnedMeshRenderer>& LeftLegMeshRender() const { return _leftLegMesh; }
    const Ref<SkinnedMeshRenderer>& RightLegMeshRenderer() const { return _rightLegMesh; }
    const Ref<SkinnedMeshRenderer>& HipMeshRenderer() const { return _hipMesh; }
    const Ref<SkinnedMeshRenderer>& EyePupilMeshRenderer() const { return _eyePupilMesh; }
    const Ref<SkinnedMeshRenderer>& EyePupilWhiteMeshRenderer() const { return _eyePupilWhiteMesh; }

    Meshes MeshRenderers() const;
    void SetMeshRenderers(const Meshes& meshes);

private:
    Ref<Rigidbody> _head, _leftArm, _rightArm, _leftLeg, _rightLeg, _hip, _rightHand, _leftHand;
    Ref<SkinnedMeshRenderer> _headMesh, _leftArmMesh, _rightArmMesh, _leftLegMesh, _rightLegMesh, _hipMesh;
    Ref<SkinnedMeshRenderer> _eyePupilMesh, _eyePupilWhiteMesh;
};

}  // namespace Varkel::Kolvark
