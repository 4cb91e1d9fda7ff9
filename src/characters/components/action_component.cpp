/*
 * Finds the character behind an incoming body and applies the action that the input's index names.
 * A body that yields no living character is ignored. Release, ragdoll, kill and flatten first take
 * the character out of the hand, while a throw needs the hand that holds it.
 */
#include "characters/components/action_component.h"

#include "characters/character/holdable_character.h"
#include "characters/components/character_values.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(ActionComponent, connections, throwForce, upForce);

Value ActionComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    HoldableCharacter* character = CharacterOfBody(input);
    if (!character) return {};
    switch (index) {
        case kRelease: character->ReleaseFromCarrier(); break;
        case kRagdoll:
            character->ReleaseFromCarrier();
            character->ragdoll->MakeItRagdoll();
            break;
        case kKill:
            character->ReleaseFromCarrier();
            character->Die();
            break;
        case kFlatten:
            character->ReleaseFromCarrier();
            character->animationModule.PlayAnim(*character, character->animationModule.paperAnim,
                                                /*disableCharacter=*/true);
            character->Die();
            break;
        case kThrow: Throw(*character); break;
    }
    return {};
}

void ActionComponent::Data::Throw(HoldableCharacter& character) const {
    // Fetched before the release, as its facing still gives the direction afterwards.
    HandCharacter* hand = character.Carrier();
    if (!hand) return;
    hand->ReleaseObject();
    character.ragdoll->MakeItRagdoll();

    Puppet& puppet = *character.ragdoll->puppet;
    puppet.muscleSpring = RagdollCharacter::kStiffMuscleSpring;
    for (const Muscle& muscle : puppet.Muscles()) {
        // Old motion is wiped first, so the throw does not depend on how the hand was swinging.
        muscle.body->SetVelocity(kZero);
        // A hand facing +z with forces 100 and 30 gives (0, 30, 100). As an acceleration it pushes
        // heavy and light bodies alike, which keeps the limbs together.
        muscle.body->AddForce(WithY(hand->GetTransform().Forward() * throwForce, upForce), ForceMode::Acceleration);
    }
}

}  // namespace Varkel::Kolvark
