#pragma once

#include "characters/holdable.h"
#include "level/runtime/base_component.h"
#include "platform/base/ordered_map.h"

namespace Varkel {
class Collider;
class LevelPlayer;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Something the hand carries that catches every character it touches by a limb and drags them along; when the hand
/// lets go, they all drop, stunned.
class MultipleHold : public Holdable, public IComponentExtension {
    VARKEL_TYPE(MultipleHold, Holdable);

public:
    float velocityFactor = 0;
    /// Its solid collider, off once it has been picked up.
    Ref<Collider> col;
    /// Seconds of stun of each character that it lets drop alive.
    float stunTimeAfterRelease = 5;

    void Start(const BaseComponent::InitArgs& args) override;

    /// The limb by which it holds `character`, or null.
    Rigidbody* LimbOf(HoldableCharacter& character) const;
    int Gathered() const { return holdedCharacters.Count(); }

    void Holded(HandCharacter& hand) override;
    void Released() override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnPhysicsStep() override;
    void ReleaseAll();

    OrderedMap<Ref<HoldableCharacter>, Ref<Rigidbody>> holdedCharacters;
    Ref<LevelPlayer> _player;
};

}  // namespace Varkel::Kolvark
