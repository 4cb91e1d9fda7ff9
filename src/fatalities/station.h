#pragma once

#include "characters/character/character_detector.h"
#include "minigame/mini_game_behaviour.h"

namespace Varkel::Kolvark {

/// A fatality that stands in a level and waits for the hand to bring a character into its trigger.
/// This is what `AbstractFatality`, `AEnemySinkFatality` and `Machine` have in common; derive from one of those.
class Station : public MiniGameBehaviour, public IComponentExtension {
    VARKEL_TYPE(Station, MiniGameBehaviour);

    /// The hold type with which the hand closes round a limb or a handle.
    static constexpr int kLimbGrip = 1;

    void Start(const BaseComponent::InitArgs& args) final;

    /// Whether it has done its work and takes nobody else.
    virtual bool IsSpent() const { return false; }

protected:
    using MiniGameBehaviour::MiniGameBehaviour;

    /// The station has joined its level.
    virtual void Init(const BaseComponent::InitArgs&) {}
    /// Every frame and every physics step, from the start of the level to its end.
    virtual void NUpdate() {}
    virtual void FUpdate() = 0;

    /// Who is inside the trigger.
    CharacterDetector& Detector() { return _characterDetector; }
    /// Makes the first carried character in the trigger the one worked on; false when there is none.
    bool TakeCarriedCharacter();

    void OnTriggerEnter(Collider& other) override { _characterDetector.OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override { _characterDetector.OnTriggerExit(other); }

private:
    CharacterDetector _characterDetector;
};

}  // namespace Varkel::Kolvark
