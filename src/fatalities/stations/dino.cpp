/*
 * Holds a character's head up, plays a timed dinosaur attack on one tap, then goes back to
 * waiting. FUpdate takes over a carried character and drags its head in the physics step; NUpdate
 * watches for the tap that calls Attack. Attack queues Bite, SpawnSkeleton and FinishAttack by
 * time, and FinishAttack kills and forgets the character. The attack runs on its own physics step,
 * which _step must give back at the finish or on destruction.
 */
#include "fatalities/stations/dino.h"

#include <algorithm>

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/extra_models.h"
#include "fatalities/props/tree.h"
#include "fatalities/stations/dino_scene.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Dino::DinoModule, dino, skeleton, dinoMouth, vibration, descentHeight, attackTime, skeletonSpawnTime,
              attachTime, gameDeltaTime, muscleDamper);
VARKEL_FIELDS(Dino::AnimationModule, animator, attacks);
VARKEL_FIELDS(Dino::HoldModule, headPos, headDragger, shakeMagnitude, shakeTime);
VARKEL_FIELDS(Dino::TreeModule, trees);
VARKEL_FIELDS(Dino, attackModule, animationModule, holdModule, treeModule, shakeEffect);

void Dino::Init(const BaseComponent::InitArgs&) {
    if (attackModule.dino) attackModule.dino->SetActive(false);
}

void Dino::FUpdate() {
    if (!Helper().IsActive() && TakeCarriedCharacter()) {
        // Arms the station again, since NUpdate attacks only while the count is 0.
        _attackCount = 0;
        // The hand goes away with its input left on; the end sequence gives the level back.
        TakeFigure(HandAway::HiddenInFlight);
        ShowHint(true);
        DinoScene::SeizeHead(holdModule, Victim());
        // A press held since the carrying does not count.
        _lastInput = true;
    }
    if (!Helper().IsActive() || !HasCharacter()) return;
    DinoScene::DragHead(holdModule, _currentShake);
}

void Dino::NUpdate() {
    if (!Helper().IsActive() || !HasCharacter()) return;
    const bool pressed = Pressed();
    // A fresh press is needed, and one that comes during the attack finds the count at 1 and does
    // nothing.
    if (pressed && !_lastInput && _attackCount == 0) {
        _attackCount = 1;
        Attack();
    }
    _lastInput = pressed;
}

void Dino::Attack() {
    DinoModule& dino = attackModule;
    _step.Begin(dino.gameDeltaTime);
    DinoScene::Rise(dino, animationModule, treeModule, Victim());
    ShowHint(false);

    // With the defaults the bite comes at 0.45 seconds, the skeleton at 0.7 and the finish at 1.6.
    // The finish has to be last, as it ends the head drag and forgets the character.
    Frames().DoAction([this] { FinishAttack(); }, dino.attackTime);
    Frames().DoAction([this] { Bite(); }, dino.attachTime);
    Frames().DoAction([this] { SpawnSkeleton(); }, dino.skeletonSpawnTime);
    SoundPlayer().Aux(0).Play();
    SoundPlayer().Aux(1).Play();
}

void Dino::Bite() {
    _savedHeadPos = DinoScene::Bite(attackModule, holdModule, treeModule);
    _currentShake = holdModule.shakeMagnitude;
    // With the defaults the shaking stops 0.45 + 0.5 = 0.95 seconds after the tap, before
    // FinishAttack.
    Frames().DoAction([this] { _currentShake = 0; }, holdModule.shakeTime);
    shakeEffect.Play(Player());
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
}

void Dino::SpawnSkeleton() {
    if (HasCharacter()) DinoScene::SpawnSkeleton(attackModule, Victim());
}

void Dino::FinishAttack() {
    _step.End();
    attackModule.dino->SetActive(false);
    HandBack(TurnedBack(Hand().GetTransform().Position()), GiveBack::TheHand);
    holdModule.headDragger.StopDrag();
    // Taken before ForgetCharacter, while the station still has its victim.
    HoldableCharacter& victim = Victim();
    Detector().RemoveCharacter(victim);
    victim.Die(/*deactivate=*/true, /*changeColor=*/true, /*keepState=*/false);
    ForgetCharacter();
    ShowHint(false);
    // Puts back the holding point kept by Bite, so the next head is held at the same place.
    if (_savedHeadPos) holdModule.headPos = _savedHeadPos;
}

void Dino::OnDestroy() {
    // A restart or an exit in mid-attack must not leave the short step to every later level.
    _step.End();
    Station::OnDestroy();
}

}  // namespace Varkel::Kolvark
