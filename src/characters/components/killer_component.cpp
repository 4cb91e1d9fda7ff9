/*
 * Places an object and counts each character's hits on it until the character dies. Start attaches
 * the listener to the spawned instance, and the listener reads the settings from the component at
 * each collision.
 */
#include "characters/components/killer_component.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/collision.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(KillerComponent, res, collisionCountForKill, nextCollisionDelay, changeColor, paper);
VARKEL_FIELDS(KillerComponent::CharacterCollisionListener, data);

void KillerComponent::Data::Start(const InitArgs& args) {
    Spawn(*res, args).GetSceneObject().AddComponent<CharacterCollisionListener>().data = this;
}

Transform* KillerComponent::Data::PrefabReference() const {
    return res ? &res->GetTransform() : nullptr;
}

void KillerComponent::CharacterCollisionListener::OnCollisionEnter(const Collision& collision) {
    HoldableCharacter* character = HoldableCharacter::TryGetPiece(collision.body);
    if (!character) return;
    // All pieces of one body share a counter. A new one starts at minus infinity, so the first hit
    // is not held back by the delay.
    TimeCollisionCounter& hits = _characters[character];
    if (Time::PhysicsNow() - hits.time <= data->nextCollisionDelay) return;
    hits.time = Time::PhysicsNow();
    // With 3 hits needed and a delay of 0.5, hits at 0, 0.3, 0.6 and 1.2 seconds kill at 1.2,
    // since the one at 0.3 is ignored.
    if (++hits.count < data->collisionCountForKill) return;

    // This ends the life of `hits`, which must not be used below.
    _characters.Remove(character);
    character->ReleaseFromCarrier();
    if (data->paper)
        character->animationModule.PlayAnim(*character, character->animationModule.paperAnim,
                                            /*disableCharacter=*/true);
    character->Die(/*deactivate=*/false, data->changeColor);
}

}  // namespace Varkel::Kolvark
