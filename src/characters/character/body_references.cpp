/*
 * Gives out the bodies of a character's limbs, and reads or replaces its eight renderers as one
 * array. The body accessors use the stored references directly, except for the hands, which go
 * through HandOf and can fall back to a search below the arm.
 */
#include "characters/character/body_references.h"

#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"

namespace Varkel::Kolvark {
namespace {

// Searches only the arm's direct children and takes the first with a Rigidbody, so the order of
// siblings decides between several.
Rigidbody& HandOf(const Ref<Rigidbody>& arm, const Ref<Rigidbody>& hand) {
    if (hand) return *hand;
    for (const Transform* child : arm->GetTransform().Children()) {
        if (auto* body = child->GetComponent<Rigidbody>()) return *body;
    }
    throw NullReferenceError(arm->GetSceneObject().Path() + " has no hand.");
}

}  // namespace

VARKEL_FIELDS(CharacterBodyReferences, _head, _leftArm, _rightArm, _leftLeg, _rightLeg, _hip, _rightHand, _leftHand,
              handHoldPos, headEquipmentPos, _headMesh, _leftArmMesh, _rightArmMesh, _leftLegMesh, _rightLegMesh,
              _hipMesh, _eyePupilMesh, _eyePupilWhiteMesh);

// clang-format off
Rigidbody& CharacterBodyReferences::Head() const { return *_head; }
Rigidbody& CharacterBodyReferences::Leftarm() const { return *_leftArm; }
Rigidbody& CharacterBodyReferences::RightArm() const { return *_rightArm; }
Rigidbody& CharacterBodyReferences::LeftLeg() const { return *_leftLeg; }
Rigidbody& CharacterBodyReferences::RightLeg() const { return *_rightLeg; }
Rigidbody& CharacterBodyReferences::Hip() const { return *_hip; }
Rigidbody& CharacterBodyReferences::RightHand() const { return HandOf(_rightArm, _rightHand); }
Rigidbody& CharacterBodyReferences::LeftHand() const { return HandOf(_leftArm, _leftHand); }
// clang-format on

CharacterBodyReferences::Meshes CharacterBodyReferences::MeshRenderers() const {
    return {_headMesh,     _leftArmMesh, _rightArmMesh, _leftLegMesh,
            _rightLegMesh, _hipMesh,     _eyePupilMesh, _eyePupilWhiteMesh};
}

void CharacterBodyReferences::SetMeshRenderers(const Meshes& meshes) {
    // The slots are matched by position alone, so the order must equal that of MeshRenderers. A
    // swapped pair would still compile, as all have the same type.
    std::tie(_headMesh, _leftArmMesh, _rightArmMesh, _leftLegMesh, _rightLegMesh, _hipMesh, _eyePupilMesh,
             _eyePupilWhiteMesh) = std::tuple_cat(meshes);
}

}  // namespace Varkel::Kolvark
