#pragma once

#include "characters/character/character_detector.h"
#include "core/effects/reusable_reference.h"

namespace Varkel::Kolvark {

/// Muddies a carried character that is dipped into it, and keeps the hand's hold from running out meanwhile.
class MudPuddle : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(MudPuddle, Behaviour);

    /// The first two follow the character until `mudEffectsDuration` seconds after it has left.
    ReusableReference mudOnCharacterEffect, mudDrippleEffect, characterTouchSoundEffect;
    float mudEffectsDuration = 0;
    Ref<Animator> animator;
    AnimatorId still, wave, disturbed, heavilyDisturbed;

    void Start(const BaseComponent::InitArgs& args) override;

private:
    struct EffectPair {
        std::array<Ref<AReusableItem>, 2> items;
        /// Seconds since the mud was left.
        float timer = 0;
    };

    void OnTriggerEnter(Collider& other) override { _holdablesDetector.OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override { _holdablesDetector.OnTriggerExit(other); }

    void FUpdate();
    void Track();
    void CharacterEntered(HoldableCharacter& character);
    void CharacterExited();
    void UpdateEffects();

    CharacterDetector _holdablesDetector;
    Ref<HoldableCharacter> _character;
    /// Who the effects are on: the last character to be dipped.
    Ref<HoldableCharacter> _muddied;
    std::optional<EffectPair> _effects;
    Ref<AReusableItem> _touchSound;
};

}  // namespace Varkel::Kolvark
