#pragma once

#include "characters/character/character_detector.h"
#include "core/scheduling/routine_manager.h"
#include "fatalities/fatality_behaviour.h"

namespace Varkel::Kolvark {

class HandCharacter;

/// A fatality that stands in a level and waits for the hand to bring a character into its trigger.
/// This is what `AbstractFatality`, `AEnemySinkFatality` and `Machine` have in common; derive from one of those.
class Station : public FatalityBehaviour, public IComponentExtension {
    VARKEL_TYPE(Station, FatalityBehaviour);

    /// The hold type with which the hand closes round a limb or a handle.
    static constexpr int kLimbGrip = 1;

    void Start(const BaseComponent::InitArgs& args) final;

    /// Whether it has done its work and takes nobody else.
    virtual bool IsSpent() const { return false; }

    BaseLevelPlayer& Player() const override;
    HoldableCharacter* Character() const override { return _character.Get(); }
    bool HasCharacter() const { return Character() != nullptr; }
    /// `Character`, for the steps of a scene: it throws when there is none.
    HoldableCharacter& Victim() const { return *_character; }
    /// The hand that brought the character. It stays known after it has let go.
    HandCharacter& Hand() const;

    /// The level's schedulers: on physics time, and on frame time.
    RoutineManager& Steps() const;
    RoutineManager& Frames() const;

    /// Whether the screen is pressed. A `TapDetector` makes taps of it.
    bool Pressed() const;
    /// From -1 to 1, to the right.
    float Steering() const;

protected:
    using FatalityBehaviour::FatalityBehaviour;

    /// The station has joined its level.
    virtual void Init(const BaseComponent::InitArgs&) {}
    /// Every frame and every physics step, from the start of the level to its end.
    virtual void NUpdate() {}
    virtual void FUpdate() = 0;

    /// Who is inside the trigger.
    CharacterDetector& Detector() { return _characterDetector; }
    /// Makes `character` the one worked on, and its carrier the `Hand`.
    void SetCharacter(HoldableCharacter& character);
    /// Does that for the first carried character in the trigger; false when there is none.
    bool TakeCarriedCharacter();
    void ForgetCharacter() { _character = nullptr; }

    /// Limp until its mode is next switched.
    void StunCharacter() const;
    /// Shows or hides the whole hand. A hidden one stays where it is and touches nothing.
    void SetHandActive(bool active) const;
    /// Puts the hand down at `pose`, from where it flies on the way it then faces.
    void PlaceHand(const Pose& pose) const;

    void OnTriggerEnter(Collider& other) override { _characterDetector.OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override { _characterDetector.OnTriggerExit(other); }

private:
    CharacterDetector _characterDetector;
    Ref<BaseLevelPlayer> _player;
    Ref<HoldableCharacter> _character;
    Ref<HandCharacter> _hand;
};

}  // namespace Varkel::Kolvark
