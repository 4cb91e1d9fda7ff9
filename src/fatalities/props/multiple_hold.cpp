/*
 * Gathers characters on a carried object and drops them together. OnTriggerEnter ties each new
 * character to one random limb, made kinematic, and OnPhysicsStep moves those limbs to this
 * object's pose while a hand carries it. Released empties the map at once but leaves freeing the
 * figures to a delayed action on the player's routine manager, so Start must have stored the
 * player before.
 */
#include "fatalities/props/multiple_hold.h"

#include <array>
#include <vector>

#include "characters/character/holdable_character.h"
#include "core/scheduling/routine_manager.h"
#include "hand/hand_character.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MultipleHold, velocityFactor, col, stunTimeAfterRelease);

namespace {

/// Seconds from the release to the drop.
constexpr float kDropDelay = 0.15f;

}  // namespace

void MultipleHold::Start(const BaseComponent::InitArgs& args) {
    holdedCharacters = {};
    _player = *args.player;
}

Rigidbody* MultipleHold::LimbOf(HoldableCharacter& character) const {
    const Ref<Rigidbody>* limb = holdedCharacters.Find(character);
    return limb ? limb->Get() : nullptr;
}

void MultipleHold::Holded(HandCharacter& hand) {
    Holdable::Holded(hand);
    col->SetEnabled(false);
    // Kinematic, the body no longer answers to gravity or collisions while it is carried.
    if (auto* body = GetComponent<Rigidbody>()) body->SetKinematic(true);
    GetTransform().SetParent(hand.GetTransform().Parent());
}

void MultipleHold::Released() {
    Holdable::Released();
    ReleaseAll();
}

void MultipleHold::OnTriggerEnter(Collider& other) {
    HoldableCharacter* character = HoldableCharacter::TryGetCharacter(other.AttachedBody());
    HandCharacter* hand = Carrier();
    // A character has many colliders that can enter; the map check keeps it on the limb caught
    // first.
    if (!character || !hand || holdedCharacters.Contains(*character)) return;
    const CharacterBodyReferences& body = character->bodyReferences;
    std::array<Rigidbody*, 4> limbs{&body.Leftarm(), &body.RightArm(), &body.RightLeg(), &body.LeftLeg()};
    Rigidbody& limb = *Random().Pick(limbs);
    holdedCharacters.Add(*character, limb);
    character->HoldLimbs(true);  // Figures held at one point press into each other.
    // The largest float makes the stun outlast the carry; ReleaseAll applies the finite one.
    character->ragdoll->ApplyStun(kFloatMax);
    limb.SetKinematic(true);
    // Without hold pieces the hand is given type 0.
    hand->animationModule.PieceHolded(HoldPieces().empty() ? 0 : HoldPieces().front().type);
}

void MultipleHold::OnPhysicsStep() {
    HandCharacter* hand = Carrier();
    if (!hand) return;
    if (holdedCharacters.Empty()) hand->animationModule.PieceReleased();
    for (auto& [character, limb] : holdedCharacters) {
        if (!limb) continue;
        limb->MovePosition(GetTransform().Position());
        limb->MoveRotation(GetTransform().Rotation());
    }
}

void MultipleHold::ReleaseAll() {
    std::vector<std::pair<Ref<HoldableCharacter>, Ref<Rigidbody>>> released;
    for (auto& [character, limb] : holdedCharacters) released.emplace_back(character, limb);
    // Emptied now and not in the delayed action, so Gathered() is 0 from the release on; the
    // action works from its own copy.
    holdedCharacters = {};
    _player->GetFixedRoutineManager().DoAction(
        [this, released = std::move(released)] {
            for (const auto& [character, limb] : released) {
                // Freed before the character is checked, so the limb falls even if its character
                // reference is empty.
                if (limb) limb->SetKinematic(false);
                if (!character) continue;
                character->HoldLimbs(false);
                // The dead are let fall as they are: a corpse does not get up.
                if (!character->IsDead()) {
                    character->SwitchMode(HoldableCharacter::Mode::Normal);
                    character->ragdoll->ApplyStun(stunTimeAfterRelease);
                }
                // Without this the muscles would keep the speed of the carry and the figures would
                // fly on instead of dropping.
                for (Muscle& muscle : character->ragdoll->puppet->Muscles()) {
                    muscle.body->SetVelocity(kZero);
                    muscle.body->SetAngularVelocity(kZero);
                }
            }
        },
        kDropDelay);
}

}  // namespace Varkel::Kolvark
