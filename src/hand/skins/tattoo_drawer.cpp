/*
 * Rebuilds the renderer's material list each late frame: one slot for the skin itself, and a
 * second for the decal when the equipped tattoo has a texture. The decal's place, axes and size
 * are worked out in world space from the reference bone and handed to the shader. OnCreate must
 * have run first, as it makes the material instance that the frames write to.
 */
#include "hand/skins/tattoo_drawer.h"

#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"

namespace Varkel::Kolvark {
namespace {

// The largest size of that aspect, width over height, inside the box: in a 1 by 1 box, aspect 2
// gives 1 by 0.5, and aspect 0.5 gives 0.5 by 1.
Vector2 FitInto(Vector2 box, float aspect) {
    return aspect > box.x / box.y ? Vector2(box.x, box.x / aspect) : Vector2(box.y * aspect, box.y);
}

}  // namespace

VARKEL_FIELDS(TattooDrawer, tattoos, material, hand, renderer, referenceBone, boneRelativePos, tattoSize);

void TattooDrawer::OnCreate() {
    if (!hand) hand = GetComponentInParent<HandCharacter>();
    _matInstance = NewOwned<Material>(*this, material->Data());
}

void TattooDrawer::OnLateFrame() {
    AGameContext* context = hand && hand->HasStarted() ? hand->Player().Context() : nullptr;
    const ItemSet::Item* item = context ? tattoos->GetEquippedItem(*context) : nullptr;
    Texture* texture = item ? item->TryGetContent<Texture>(0) : nullptr;
    // The decal is placed in the world, so one that is no longer fed must not be drawn.
    renderer->materials.resize(1);
    if (!texture) return;

    renderer->materials.push_back(_matInstance);
    const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    // The box is in the bone's units, so the bone's world scale is applied; reading x alone counts
    // on a uniform scale.
    const Vector2 size = FitInto(tattoSize, aspect) * referenceBone->LossyScale().x;
    _matInstance->SetVector("_CurrentLocation", Vector4(referenceBone->TransformPoint(boneRelativePos), 0));
    _matInstance->SetVector("_Right", Vector4(referenceBone->Forward(), 0));
    _matInstance->SetVector("_Up", Vector4(referenceBone->Up(), 0));
    _matInstance->SetVector("_Size", Vector4(size, 0, 0));
    _matInstance->SetTexture("_MainTex", texture);
}

}  // namespace Varkel::Kolvark
