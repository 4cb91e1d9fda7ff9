#pragma once

#include "characters/character/character_detector.h"
#include "level/runtime/base_component.h"

namespace Varkel::Kolvark {

/// Hangs whoever reaches it by the head, carried or not, for the rest of the level. It holds one figure.
class ChristmasTree : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(ChristmasTree, Behaviour);

    /// Where the head hangs.
    Ref<Transform> targetPoint;
    float pullFactor = 25;

    void Start(const BaseComponent::InitArgs& args) override;

    bool HasCharacter() const { return static_cast<bool>(_character); }
    HoldableCharacter* Character() const { return _character.Get(); }

private:
    void OnTriggerEnter(Collider& other) override { _detector.OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override { _detector.OnTriggerExit(other); }
    void FUpdate();
    void Catch();

    CharacterDetector _detector;
    Ref<LevelPlayer> _player;
    Ref<HoldableCharacter> _character;
};

}  // namespace Varkel::Kolvark
