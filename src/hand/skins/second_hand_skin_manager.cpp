/*
 * Dresses an extra hand and keeps it in step with the selected skin. Either `Init` supplies the
 * source of the selection, `UpdateSkin` mounts the skin and takes its animator, and `OnFrame`
 * repeats that when the selection changes or the skin has gone. An animation is only requested at
 * first; it is played from `OnFrame` when the animator is ready.
 */
#include "hand/skins/second_hand_skin_manager.h"

#include "core/glue/engine_extensions.h"
#include "flow/context/a_game_context.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "hand/skins/skins.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SecondHandSkinManager, skinAnchor, skinSet, skinChangeEffect, overrideController);

void SecondHandSkinManager::OnCreate() {
    if (auto* powerUp = GetComponentInParent<BaseWeaponPowerUp>()) {
        // A power-up that is only shown presents its weapon alone: dressed, this hand would be a second hand of the
        // player's own beside the hand.
        powerUp->NotifyOnStart([this](BaseWeaponPowerUp& started) {
            if (!started.IsShownOnly()) Init(started.Hand());
        });
    }
}

void SecondHandSkinManager::Init(HandCharacter& hand) {
    hand.NotifyOnStart([this](HandCharacter& started) {
        _hand = started;
        _context = started.Player().Context();
        UpdateSkin();
    });
}

void SecondHandSkinManager::Init(AGameContext& context) {
    _context = context;
    UpdateSkin();
}

void SecondHandSkinManager::UpdateSkin() {
    _selectedId = SelectedIndex();
    const SceneObject* skin = Skins::Find(*skinSet, _selectedId);
    if (!skin) return;

    _animator = Skins::Mount(*skin, *skinAnchor).GetComponent<Animator>();
    // An override controller replaces the skin's states, so no grip is requested here. Otherwise
    // the last requested state is asked for again, because the new animator has not played it; a
    // hand without a request gets the default grip.
    if (overrideController) {
        _animator->SetController(overrideController.Get());
    } else if (_anim || _hand) {
        SetAnimation(_anim ? _anim : GetDefaultAnimation(*_hand));
    }
    SetEnabled(true);
    if (skinChangeEffect) skinChangeEffect->Play();
}

void SecondHandSkinManager::SetAnimation(AnimatorId state) {
    _anim = state;
    _animIsDirty = true;
}

AnimatorId SecondHandSkinManager::GetDefaultAnimation(const HandCharacter& hand) {
    return hand.animationModule.holdAnims.at(1);
}

Animator* SecondHandSkinManager::GetAnimator() const {
    return _animator.Get();
}

void SecondHandSkinManager::OnFrame() {
    if (!_context && !_hand) return;
    // A preview comes back without a skin after it has been hidden.
    const bool isBare = !_animator && Skins::Find(*skinSet, _selectedId);
    if (isBare || SelectedIndex() != _selectedId) UpdateSkin();
    // The flag is cleared last in the chain, so a request survives until there is an initialized
    // animator to play it.
    if (_anim && _animator && _animator->IsInitialized() && std::exchange(_animIsDirty, false)) _animator->Play(_anim);
}

void SecondHandSkinManager::OnDisable() {
    EngineExtensions::DestroyAllChildren(skinAnchor.Get());
    // Marks the hand as bare, so that `OnFrame` mounts the skin again after it is enabled.
    _animator = nullptr;
}

int SecondHandSkinManager::SelectedIndex() const {
    // Zero is a real override: 0 shows item 0, while -1 leaves the choice to the equipped item, or
    // to the set's default without a context.
    if (OverrideItemIndex >= 0) return OverrideItemIndex;
    int index = skinSet->defaultItem;
    if (_context) skinSet->GetEquippedItem(*_context, index);
    return index;
}

}  // namespace Varkel::Kolvark
