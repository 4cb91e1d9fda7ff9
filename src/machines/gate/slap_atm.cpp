#include "machines/gate/slap_atm.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/base/errors.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SlapATM, miniGame, _atm, curtainCloseWaitTimeForEnd, handAtmPos, atmCollider, slapTime, chr,
              handCharacter, handCharacterRigidbody);

namespace {

/// Seconds from the hand-over to the trigger coming back.
constexpr float kReEnableDelay = 0.8f;

}  // namespace

void SlapATM::Init(const BaseComponent::InitArgs& args) {
    if (!chr || !handCharacter) throw ArgumentNullError("SlapATM needs the figure in its chair and a hand of its own");
    handCharacter->Start(args);
    // The machine's hand is moved by the machine alone: with its input on, the player's finger would fly it too.
    handCharacter->SetInputHandlingDisabled(true);
    handCharacterRigidbody->SetKinematic(true);
    chr->Start(args);
    Slap::Init(args);
    SetCharacter(*chr);
    _handDetector->Init([this] { PlayEffect(); });
}

void SlapATM::OnTriggerEnter(Collider& other) {
    // The machine's own hand sits in its trigger; only the player's pays.
    if (other.GetSceneObject().GetComponent<HandCharacter>() == handCharacter.Get()) return;
    const bool entered = _gate.Enter(other, *_atm, atmCollider.Get(),
                                     {.handOver =
                                          [this] {
                                              if (HasCharacter()) HandOver();
                                          }},
                                     Steps());
    // The chair takes one hand: its way in closes behind it.
    if (entered && atmCollider) atmCollider->SetEnabled(false);
}

void SlapATM::HandOver() {
    TakeFigure(HandAway::NoHand);
    RagdollCharacter& driver = *Victim().ragdoll;
    driver.idleOverrideAnimation = {};
    driver.SetEnabled(false);
    handCharacter->SetInputHandlingDisabled(true);
    handCharacterRigidbody->SetPose(lefthandPos->GetPose());
    slapEffect->GetTransform().SetParent(&Victim().bodyReferences.Head().GetTransform(), Keep::Local);
    slapEffect->GetTransform().SetLocalPosition(kZero);
    col->SetEnabled(false);
    Frames().DoAction([this] { ReEnable(); }, kReEnableDelay);
    atmEnter = true;
}

void SlapATM::FUpdate() {
    if (atmEnter) slapStart = true;
    if (slapStart && HasCharacter() && !_killPending) {
        time += Time::PhysicsDelta();
        if (time >= slapTime) {
            CountSlap();
            time = 0;
        }
    }
    if (!HasCharacter()) return;
    HoldCharacter();
    Tap();
    _handDetector->FUpdate(Victim().bodyReferences.Head().Position(), Time::PhysicsDelta());
}

void SlapATM::KillTheCharacter() {
    Unseat();
    Transform& own = handCharacter->GetTransform();
    own.SetRotation(LookRotation(-own.Forward()));
    HoldableCharacter& victim = Victim();
    Detector().RemoveCharacter(victim);
    victim.Damage(1);
    LetGo(stunAfterApply);
    handCharacterRigidbody->SetKinematic(true);
    handCharacter->moveModule.UpdateDirection(*handCharacter);
    ForgetCharacter();
    handCharacter->SetHandVisible(false);
    _gate.CloseLater(*_atm, Steps(), curtainCloseWaitTimeForEnd, [this] { Helper().SetActive(*this, false); });
    // The player's hand goes on from where it stands.
    _gate.ReleaseHand(*_atm, /*turnBack=*/false);
}

}  // namespace Varkel::Kolvark
