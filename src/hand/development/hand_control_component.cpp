/*
 * Finds the hand a frame after the level starts and then polls the keyboard from a routine on the
 * level player. The first pressed key in the order of the checks wins, since each branch returns.
 * Stopping can also be asked for through the component's logic input, and both ways share one
 * toggle.
 */
#include "hand/development/hand_control_component.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "level/runtime/level_player.h"
#include "platform/input/input.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(HandControlComponent, connections, holdableReleaseForce, muscleSpring);

void HandControlComponent::Data::Start(const InitArgs& args) {
    OnNextFrame([this] {
        _hand = Ref(Fire(kHand).AsObject<Component>())->GetComponent<HandCharacter>();
        // This reading is what the stop toggle later restores, so it is taken before any key can
        // act: HandleKeys returns early until `_hand` is set.
        idleSpeedMultiplayer = _hand->moveModule.idleSpeedMultiplayer;
    });
    args.player->GetRoutineManager().DoRoutine([this] { HandleKeys(); });
}

Value HandControlComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index == kToggleStop && _hand) ToggleStop();
    return {};
}

void HandControlComponent::Data::HandleKeys() {
    if (!_hand) return;
    const auto pressed = [](Key key) { return Engine::Get<Varkel::Input>().KeyWentDown(key); };
    HandAnimationModule& animation = _hand->animationModule;
    if (pressed(Key::K)) return animation.OverrideIdleAnim(animation.pointAnim);
    if (pressed(Key::L)) return animation.OverrideIdleAnim(animation.winAnimation);
    if (pressed(Key::M)) return animation.OverrideIdleAnim(animation.deathAnimation);
    if (pressed(Key::N)) return animation.OverrideIdleAnim(animation.idleAnim);
    if (pressed(Key::O)) return animation.OverrideIdleAnim(animation.rocknRoll);
    if (pressed(Key::S)) return ToggleStop();
    // The routine belongs to the level player and not to the hand, so a second press can still
    // bring an inactive hand back.
    if (pressed(Key::H)) return _hand->GetSceneObject().SetActive(!_hand->GetSceneObject().ActiveSelf());
    if (pressed(Key::T)) return Throw();
    if (pressed(Key::R)) return DropAndSwapSpring();
    if (pressed(Key::P)) return animation.OverrideIdleAnim(animation.punchAnimation);
}

void HandControlComponent::Data::ToggleStop() const {
    float& share = _hand->moveModule.idleSpeedMultiplayer;
    // With 0.8 recorded at the start, presses give 0, 0.8, 0 and so on; a value set elsewhere in
    // the meantime is not kept.
    share = share != 0 ? 0 : idleSpeedMultiplayer;
}

void HandControlComponent::Data::Throw() const {
    Rigidbody* held = _hand->joint.ConnectedBody();
    if (!held) return;
    // Body and character are looked up before the release, while the joint still tells what is
    // held.
    const HoldableCharacter* character = HoldableCharacter::TryGetPiece(held);
    _hand->ReleaseObject();

    const Vector3 force = _hand->GetTransform().Forward() * holdableReleaseForce;
    if (!character) return held->AddForce(force);
    // Each muscle gets the whole force, so at 500 a puppet of ten muscles takes 5000 in all.
    for (const Muscle& muscle : character->ragdoll->puppet->Muscles()) muscle.body->AddForce(force);
}

void HandControlComponent::Data::DropAndSwapSpring() {
    const auto* character = dynamic_cast<HoldableCharacter*>(_hand->joint.Holded());
    if (!character) return;
    _hand->ReleaseObject();
    float& spring = character->ragdoll->puppet->muscleSpring;
    // With `muscleSpring` 50 and a puppet at 120, the first drop stores 120 and sets 50, and the
    // next finds 50 and puts 120 back. One stored value serves whichever character is held.
    if (spring == muscleSpring) {
        spring = baseMuscleSpring;
    } else {
        baseMuscleSpring = std::exchange(spring, muscleSpring);
    }
}

}  // namespace Varkel::Kolvark
