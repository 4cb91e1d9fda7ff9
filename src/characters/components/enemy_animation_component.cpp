/*
 * Turns a logic signal into an idle animation. The index of the input picks a state from the
 * character's own animation module, and one index takes the override away instead.
 */
#include "characters/components/enemy_animation_component.h"

#include "characters/character/holdable_character.h"
#include "characters/components/character_values.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(EnemyAnimationComponent, connections);

void EnemyAnimationComponent::Data::Start(const InitArgs&) {
    Fire(kStarted, "example argument value");
}

Value EnemyAnimationComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    HoldableCharacter* character = CharacterOfBody(input);
    if (!character) return {};
    const BodyAnimationModule& body = character->animationModule;
    // Entries stand in the order of the `Input` enum: index 3, kLookUp, gives dinoLookUp, and
    // index 18, kCollectMoney, gives moneyCollecting. The empty id at index 9 keeps the place of
    // kClear, so that the later ones line up.
    const std::array states{body.beeAnim,
                            body.cementAnim,
                            body.dance1,
                            body.dinoLookUp,
                            body.grinderAnim,
                            body.laughing1,
                            body.paperAnim,
                            body.poisoningDeath,
                            body.struggleAnim,
                            AnimatorId(),
                            body.goalKeeperDropKick,
                            body.idleSitting,
                            body.mysteryButtonsIdle,
                            body.mysteryButtonsInmeCycle,
                            body.hostageKneeling,
                            body.soguktanTitreme,
                            body.flashRun,
                            body.piranhaCycle,
                            body.moneyCollecting};
    // This must come before the range check, because 9 is within the table and the empty id would
    // be played.
    if (index == kClear) {
        character->ragdoll->idleOverrideAnimation = 0;
    } else if (index >= 0 && index < std::ssize(states)) {
        character->PlayAsIdle(states[index]);
    }
    return {};
}

}  // namespace Varkel::Kolvark
