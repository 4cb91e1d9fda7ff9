/*
 * Runs a single dinosaur attack from the hand's payment to the curtain. The gate's hand-over sets
 * isDinoStart, the physics step then takes the figure and holds its head, and the frame update
 * counts up to the attack. Attack() leaves the bite, the skeleton and the finish to frame timers.
 * FinishAttack(), or OnDestroy() before it, closes the short physics step that Attack() opened.
 */
#include "machines/gate/dino_atm.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/extra_models.h"
#include "fatalities/stations/dino_scene.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(DinoATM, miniGame, atm, curtainCloseWaitTimeForEnd, attackModule, animationModule, holdModule, treeModule,
              _chr, handAtmPos, atmCollider, shakeEffect, dinoAttackTime);

void DinoATM::Init(const BaseComponent::InitArgs& args) {
    if (!_chr) throw ArgumentNullError("DinoATM needs the figure that stands ready in it");
    _chr->Start(args);
    SetCharacter(*_chr);
    if (attackModule.dino) attackModule.dino->SetActive(false);
}

void DinoATM::OnTriggerEnter(Collider& other) {
    _gate.Enter(other, *atm, atmCollider.Get(),
                {.handOver =
                     [this] {
                         if (atmCollider) atmCollider->SetEnabled(false);
                         isDinoStart = true;
                     }},
                Steps());
}

void DinoATM::FUpdate() {
    if (!isDinoStart) return;
    // An inactive helper means the take-over is still to come. The drag waits for a later step,
    // and the cleared count lets NUpdate() start one attack.
    if (!Helper().IsActive()) {
        _attackCount = 0;
        TakeFigure(HandAway::NoHand);
        DinoScene::SeizeHead(holdModule, Victim());
        return;
    }
    if (HasCharacter()) DinoScene::DragHead(holdModule, _currentShake);
}

void DinoATM::NUpdate() {
    if (!Helper().IsActive() || !HasCharacter() || _attackCount != 0) return;
    // The physics step, not the frame's time: the wait is shorter at a higher frame rate.
    time += Time::PhysicsDelta();
    // With a physics step of 0.02 and the default wait of 1, this takes about 50 frames: some 0.8
    // seconds at 60 frames a second, 1.7 at 30.
    if (time < dinoAttackTime) return;
    ++_attackCount;
    Attack();
    time = 0;
}

void DinoATM::Attack() {
    DinoModule& dino = attackModule;
    _step.Begin(dino.gameDeltaTime);
    DinoScene::Rise(dino, animationModule, treeModule, Victim());
    Frames().DoAction([this] { FinishAttack(); }, dino.attackTime);
    Frames().DoAction([this] { Attach(); }, dino.attachTime);
    Frames().DoAction([this] { SpawnSkeleton(); }, dino.skeletonSpawnTime);
    Sounds("roar").Play();
}

void DinoATM::Attach() {
    _baseCharacterTarget = DinoScene::Bite(attackModule, holdModule, treeModule);
    _currentShake = holdModule.shakeMagnitude;
    // DragHead() is passed this value in the physics step, so the shake lasts from the bite until
    // shakeTime has passed.
    Frames().DoAction([this] { _currentShake = 0; }, holdModule.shakeTime);
    shakeEffect.Play(Player());
    Sounds("chomp").Play();
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
}

void DinoATM::SpawnSkeleton() {
    // FinishGame() forgets the figure, so a spawn time later than attackTime finds nobody here and
    // does nothing.
    if (HasCharacter()) DinoScene::SpawnSkeleton(attackModule, Victim());
}

void DinoATM::FinishAttack() {
    _step.End();
    attackModule.dino->SetActive(false);
    FinishGame();
    // Empty if the bite has not come by now; headPos then stays as it is.
    if (_baseCharacterTarget) holdModule.headPos = _baseCharacterTarget;
}

void DinoATM::FinishGame() {
    holdModule.headDragger.StopDrag();
    HoldableCharacter& victim = Victim();
    Detector().RemoveCharacter(victim);
    victim.Die(/*deactivate=*/true, /*changeColor=*/true, /*keepState=*/false);
    _gate.CloseLater(*atm, Steps(), curtainCloseWaitTimeForEnd, [this] { Helper().SetActive(*this, false); });
    ForgetCharacter();
    // Must be clear by the time the delayed callback turns the helper off: FUpdate() would read
    // the inactive helper as a call to take a figure, and there is none left.
    isDinoStart = false;
    _gate.ReleaseHand(*atm);
}

void DinoATM::OnDestroy() {
    // A restart or an exit in mid-attack must not leave the short step to every later level.
    _step.End();
    Station::OnDestroy();
}

}  // namespace Varkel::Kolvark
