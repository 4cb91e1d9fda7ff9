/*
 * Hangs a damage bar over a character and refreshes it in each physics step while the head is on
 * screen. The visibility callbacks switch the whole behaviour on and off; while it is on,
 * OnPhysicsStep decides whether the canvas shows, what it hangs from and how many pips it has.
 * Until Init has run, the step does nothing.
 */
#include "characters/character/character_head_bar.h"

#include "characters/character/holdable_character.h"
#include "characters/weapons/base_weapon.h"
#include "control/game_component.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/image.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CharacterHeadBar, canvas, damageBar, materialWhileHolded, materialWhileNotHolded);

void CharacterHeadBar::Init(HoldableCharacter& character) {
    _character = character;
    character.holdModule.AddHeadEquipment(GetTransform());
    // Read after AddHeadEquipment, which has just set both. This is the place to return to when
    // the hand lets go.
    _parent = GetTransform().Parent();
    _localPosition = GetTransform().LocalPosition();

    const SkinnedMeshRenderer& head = *character.bodyReferences.HeadMeshRenderer();
    head.GetSceneObject().AddComponent<BecomeVisibleCallback>().listener = this;
    SetAwake(head.IsVisible());
}

void CharacterHeadBar::SetAwake(bool awake) {
    SetEnabled(awake);
    // Waking does not show the canvas at once; the next physics step does, if ShouldBeVisible
    // agrees.
    if (!awake) canvas->SetEnabled(false);
}

bool CharacterHeadBar::ShouldBeVisible() const {
    if (_character->IsDead()) return false;
    const HandCharacter* hand = _character->Carrier();
    return !hand || (!hand->IsBusy() && !MiniGameManager::GetForPlayer(_character->Player()).ActiveSetup());
}

// A weapon's damage takes precedence, even while its owner is carried. Unarmed and without a
// GameComponent, the count is 0.
int CharacterHeadBar::PipCount() const {
    const HoldableCharacterAI* ai = _character->AI();
    if (ai && ai->CurrentWeapon()) return ToInt(ai->CurrentWeapon()->GetDamage(*ai));
    float damage = 0;
    if (auto* game = GameComponent::GetForPlayer(_character->Player())) game->TryGetCharacterReleaseDamage(damage);
    return ToInt(damage);
}

void CharacterHeadBar::OnPhysicsStep() {
    if (!_character) return;
    canvas->SetEnabled(ShouldBeVisible());
    if (!canvas->Enabled()) return;

    const HandCharacter* hand = _character->Carrier();
    Transform* parent = hand ? &hand->GetTransform() : _parent.Get();
    if (GetTransform().Parent() != parent) {
        GetTransform().SetParent(parent);
        // Set after the parent, since a local position is relative to it: the hand's origin while
        // carried, the old offset over the head otherwise.
        GetTransform().SetLocalPosition(hand ? kZero : _localPosition);
    }
    if (const Camera* camera = Camera::Main()) GetTransform().LookAt(camera->GetTransform().Position());

    damageBar.SetCount(PipCount());
    for (int pip = 0; pip < damageBar.Count(); ++pip) {
        for (const Ref<Image>& image : damageBar[pip].images)
            image->material = hand ? materialWhileHolded : materialWhileNotHolded;
    }
}

}  // namespace Varkel::Kolvark
