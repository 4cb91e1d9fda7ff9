/*
 * A trigger box that follows the wielder finds the ground objects near it, and each of these gets
 * a second renderer that draws the same mesh with one shared projector material. Every frame that
 * material receives the circle's centre and radius, so the circle moves without any change to the
 * duplicates. A duplicate is made on first contact and afterwards only switched on and off.
 * Without a projector shader there is no material, and the frame and enter handlers do nothing.
 */
#include "characters/weapons/melee_weapon_range_visualizer.h"

#include <algorithm>

#include "characters/character/holdable_character.h"
#include "characters/weapons/melee_weapon.h"
#include "platform/base/log.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MeleeWeaponRangeVisualizer, weapon, rangeCircleTexture, rangeCircleColor, rangeCircleSafeZone,
              projectorShader, projectableTags);
VARKEL_FIELDS(MeleeWeaponRangeVisualizer::AffixTransform);

void MeleeWeaponRangeVisualizer::OnCreate() {
    if (projectorShader) {
        CreateMaterial();
    } else {
        Log::Error("Projector Shader missing from Melee Weapon Range Visualizer!");
    }
    // A sibling of this object, not a child, so that this object's own movement does not drag the
    // duplicates off their ground.
    _meshParent = SceneObject::Create(kMeshParentName, GetTransform().Parent()).GetTransform();
    Own(_meshParent->GetSceneObject());

    SceneObject& probe = SceneObject::Create(kColliderName, &GetTransform());
    probe.AddComponent<AffixTransform>().Owner = this;
    auto& trigger = probe.AddComponent<BoxCollider>();
    trigger.SetTrigger(true);
    // The size is a full side, hence the doubling: an attack radius of 3 and a safe zone of 0.5
    // give a box 7 wide, which reaches 3.5 each way.
    trigger.SetSize(Vector3(2 * (weapon->attackRadius + rangeCircleSafeZone)));
}

void MeleeWeaponRangeVisualizer::CreateMaterial() {
    Material& material = NewOwned<Material>(*this, *projectorShader);
    material.texture = rangeCircleTexture;
    material.color = rangeCircleColor;
    material.SetVector("_Up", {0, 0, 1, 1});
    material.SetVector("_Right", {1, 0, 0, 1});
    material.SetVector("_Size", {1, 1, 1, 1});
    material.SetVector("_CurrentLocation", {0, 0, 0, 1});
    material.SetFloat("_Offset", 0.001f);
    material.SetInt("_ZTest", 4);
    _projectorMaterial = material;
}

Texture* MeleeWeaponRangeVisualizer::RangeCircleTexture() const {
    return rangeCircleTexture.Get();
}

// Writes the field and the live material, which took the field's value when it was created.
// Without a material the field alone is kept.
void MeleeWeaponRangeVisualizer::SetRangeCircleTexture(Texture* texture) {
    rangeCircleTexture = texture;
    if (_projectorMaterial) _projectorMaterial->texture = texture;
}

void MeleeWeaponRangeVisualizer::SetRangeCircleColor(Color color) {
    rangeCircleColor = color;
    if (_projectorMaterial) _projectorMaterial->color = color;
}

// Null while the weapon is applied to no character, so callers have to test it.
HoldableCharacter* MeleeWeaponRangeVisualizer::Wielder() const {
    return weapon->AppliedCharacter() ? &weapon->AppliedCharacter()->Character() : nullptr;
}

void MeleeWeaponRangeVisualizer::OnFrame() {
    if (!_projectorMaterial) return;
    const HoldableCharacter* enemy = Wielder();
    if (enemy && !enemy->IsDead() && !enemy->Carrier()) {
        const float radius = weapon->characterDetectRadius + rangeCircleSafeZone;
        _projectorMaterial->SetVector("_Size", {radius, radius, 1, 1});
        _projectorMaterial->SetVector("_CurrentLocation", Vector4(enemy->ragdoll->CharacterPosition(), 1));
        return;
    }
    // With no wielder, or a dead or carried one, the circle shrinks to nothing and the duplicates
    // are hidden. They stay in the map for later use.
    _projectorMaterial->SetVector("_Size", {0, 0, 0, 1});
    for (const auto& [ground, duplicate] : _instantiated) duplicate->SetEnabled(false);
}

void MeleeWeaponRangeVisualizer::OnTriggerEnter(Collider& other) {
    SceneObject& ground = other.GetSceneObject();
    const auto* renderer = ground.GetComponent<MeshRenderer>();
    // The material is checked too because `Duplicate` fills the new renderer's slots with it.
    if (!_projectorMaterial || !renderer || std::ranges::count(projectableTags, ground.Tag()) == 0) return;
    if (!_instantiated.Contains(ground)) _instantiated.Add(ground, Duplicate(*renderer));
    _instantiated.At(ground)->SetEnabled(true);
}

void MeleeWeaponRangeVisualizer::OnTriggerExit(Collider& other) {
    // Finds nothing for colliders that `OnTriggerEnter` turned away.
    if (const Ref<MeshRenderer>* duplicate = _instantiated.Find(other.GetSceneObject()))
        (*duplicate)->SetEnabled(false);
}

MeshRenderer& MeleeWeaponRangeVisualizer::Duplicate(const MeshRenderer& ground) {
    SceneObject& object = SceneObject::Create("Range Circle Mesh", _meshParent.Get());
    // The pose is taken once and not refreshed, so projectable ground has to stay still.
    object.GetTransform().SetPose(ground.GetTransform().GetPose());
    // Divides out the parent's scale: ground of world scale 10 under a parent of scale 2 gets a
    // local 5, which comes out as 10 again.
    object.GetTransform().SetLocalScale(ground.GetTransform().LossyScale() / _meshParent->LossyScale());
    auto& duplicate = object.AddComponent<MeshRenderer>();
    duplicate.mesh = ground.mesh;
    // One slot for each submesh, so that the whole mesh is painted. All slots share the material,
    // so one change in `OnFrame` reaches them all.
    duplicate.materials.assign(ground.mesh->SubMeshCount(), _projectorMaterial);
    return duplicate;
}

// The frame that finds the wielder only stores the hip, and following starts with the next one.
// The fixed rotation keeps the box level however the hip turns.
void MeleeWeaponRangeVisualizer::AffixTransform::OnFrame() {
    if (AffixTo) {
        GetTransform().SetPose({AffixTo->Position(), kIdentity});
    } else if (const HoldableCharacter* enemy = Owner->Wielder()) {
        AffixTo = enemy->bodyReferences.Hip().GetTransform();
    }
}

}  // namespace Varkel::Kolvark
