/*
 * Turns the spikes under a parent into triggers that stick a copy of the template into a touched
 * character and then vanish. A counter component on the character adds up the spikes; from the
 * threshold on, the character is taken from its carrier and damaged, and stunned if it survives.
 */
#include "characters/hazards/cactus.h"

#include "characters/character/holdable_character.h"
#include "characters/hazards/wince.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Cactus, pieceParent, cactusPieceRef, pieceCountToKillCharacter, stunAfterApply, chrLayer,
              vibrationEffectRes);
VARKEL_FIELDS(Cactus::CactusPiece);
VARKEL_FIELDS(Cactus::CactusCounter, counter);

void Cactus::CactusPiece::Init(Cactus& cactus) {
    _cactus = cactus;
    // The collider takes the skinned mesh as it is posed at this moment; later animation does not
    // reshape it.
    Mesh& baked = NewOwned<Mesh>(*this);
    GetComponent<SkinnedMeshRenderer>()->BakeMesh(baked);
    MeshCollider& collider = *GetComponent<MeshCollider>();
    collider.SetConvex(true);
    collider.SetTrigger(true);
    collider.SetMesh(&baked);
}

void Cactus::CactusPiece::Attached(HoldableCharacter& character, Rigidbody& body, Vector3 contactPoint) {
    _cactus->OnAttached(character, body, {contactPoint, GetTransform().Rotation()});
    GetSceneObject().SetActive(false);
}

void Cactus::Start(const BaseComponent::InitArgs&) {
    for (const Transform* spike : pieceParent->Children())
        spike->GetSceneObject().AddComponent<CactusPiece>().Init(*this);
}

void Cactus::OnAttached(HoldableCharacter& character, Rigidbody& body, const Pose& spike) {
    Instantiate(*cactusPieceRef, spike.position, spike.rotation, &body.GetTransform());
    // With a threshold of 3, the first spike adds a counter at 1, the second makes it 2, and the
    // third and every later one hurt.
    if (auto* spikes = character.GetComponent<CactusCounter>()) {
        if (++spikes->counter >= pieceCountToKillCharacter) Hurt(character);
    } else {
        character.GetSceneObject().AddComponent<CactusCounter>();
    }
    // Once per cactus, not once per character.
    if (std::exchange(_isFirstTime, false)) Wince(character, vibrationEffectRes.SpawnItem(kZero, &GetTransform()));
}

void Cactus::Hurt(HoldableCharacter& character) const {
    character.ReleaseFromCarrier();
    character.Damage(1);
    // The dead neither change mode nor get a stun.
    if (character.IsDead()) return;
    character.SwitchMode(HoldableCharacter::Mode::Normal);
    character.ragdoll->ApplyStun(stunAfterApply);
}

}  // namespace Varkel::Kolvark
