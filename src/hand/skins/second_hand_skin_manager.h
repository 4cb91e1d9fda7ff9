#pragma once

#include "platform/animation/animator_id.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class AGameContext;
class Animator;
class AnimatorController;
class AReusableItem;
class ItemSet;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HandCharacter;

/// Dresses an extra hand, on a weapon, a machine or a preview, in the equipped skin. Below a power-up it starts by
/// itself; anywhere else its owner calls `Init`.
class SecondHandSkinManager : public Behaviour {
    VARKEL_TYPE(SecondHandSkinManager, Behaviour);

    /// The skin is its only child, and only while this is enabled.
    Ref<Transform> skinAnchor;
    Ref<ItemSet> skinSet;
    /// Optional.
    Ref<AReusableItem> skinChangeEffect;
    /// Optional; replaces the skin's own controller.
    Ref<AnimatorController> overrideController;
    /// The skin to show in place of the equipped one; negative for none.
    int OverrideItemIndex = -1;

    /// Shows the skin once the hand has joined its level.
    void Init(HandCharacter& hand);
    void Init(AGameContext& context);
    /// Shows the selected skin anew.
    void UpdateSkin();

    /// The state to play, now and after every change of skin.
    void SetAnimation(AnimatorId state);
    /// The grip round a handle.
    static AnimatorId GetDefaultAnimation(const HandCharacter& hand);
    /// Of the skin now shown, or null.
    Animator* GetAnimator() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    int SelectedIndex() const;

    Ref<HandCharacter> _hand;
    Ref<AGameContext> _context;
    Ref<Animator> _animator;
    AnimatorId _anim;
    int _selectedId = 0;
    bool _animIsDirty = false;
};

}  // namespace Varkel::Kolvark
