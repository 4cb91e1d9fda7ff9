/*
 * Runs the hive as a state machine that FUpdate steps: a full swarm circles it while it is ready
 * or carried, goes for a character near the carried hive, and one hit follows the last sting.
 * `CatchModule` leads the attack: StartFollow gives each bee a limb and a time, and UpdateBees is
 * called until no bee is left. A bee that has stung leaves its entry in `_currentBees` with an
 * empty `bee`, so the loops that move bees check for that.
 */
#include "fatalities/props/beehive.h"

#include "characters/ai/holdable_influencer.h"
#include "characters/character/holdable_character.h"
#include "characters/character/paint.h"
#include "core/effects/reusable_group.h"
#include "core/scheduling/routine_manager.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Beehive::BeeRef);
VARKEL_FIELDS(Beehive::CatchModule, minBeeStungTime, maxBeeStungTime);
VARKEL_FIELDS(Beehive, beeSpawnRadius, beeCount, beeRes, characterDetector, catchModule, stunAfterApply, hiveFollow,
              humanFollow, beeAttackDistance, idleRunAwayDistance, stungEffect, detector);

namespace {

/// Seconds from the hit to the return of the level.
constexpr float kAfterTheHit = 0.6f;
/// The buzz of the swarm.
constexpr int kBuzz = 0;

}  // namespace

void Beehive::Init(const BaseComponent::InitArgs&) {
    _currentBees.clear();
    beeRes.Init();
    _state = State::Ready;
    Steps().DoRoutine([this] { FUpdate(); });
    // The first step in Ready turns it on.
    detector->SetEnabled(false);
}

void Beehive::Holded(HandCharacter& hand) {
    StationProp::Holded(hand);
    _state = State::Carried;
    SoundPlayer().Aux(kBuzz).Play();
}

void Beehive::FUpdate() {
    switch (_state) {
        case State::Ready:
            KeepSwarm();
            CircleSwarm();
            detector->SetEnabled(true);
            DropWhatTheHandCarries();
            break;
        case State::Carried:
            KeepSwarm();
            CircleSwarm();
            // The swarm circles on when nobody holds the hive, but it picks a victim only from a
            // hand.
            if (Carrier()) AttackTheNearest();
            break;
        case State::Chasing: Chase(); break;
        case State::PostEvents: break;
    }
}

void Beehive::KeepSwarm() {
    // Bees go beside the hive in the scene tree, not under it, so that a moving hive does not drag
    // them along.
    Transform* parent = GetTransform().Parent();
    while (std::ssize(_currentBees) < beeCount) {
        Bee& bee = beeRes.New(parent);
        // Only the x scale counts, which suits a hive scaled alike on all axes. A radius of 0.5 at
        // scale 2 puts new bees 1 unit from the centre.
        const Vector3 offset = Random().OnUnitSphere() * beeSpawnRadius * GetTransform().LossyScale().x;
        bee.GetTransform().SetPosition(GetTransform().Position() + offset);
        _currentBees.push_back({.bee = bee});
    }
}

void Beehive::CircleSwarm() {
    for (BeeRef& entry : _currentBees) {
        if (entry.bee) entry.bee->UpdateOrbitalMove(hiveFollow, GetTransform().Position());
    }
}

void Beehive::DropWhatTheHandCarries() const {
    for (HoldableCharacter* character : detector->GetCharacters(/*onlyActiveOnes=*/true)) {
        if (HandCharacter* hand = character->Carrier()) hand->ReleaseObject();
    }
}

// Takes the first character in the detector's order that is nearer than `beeAttackDistance`;
// distances are not compared with each other. It must stop there, as another StartFollow would
// replace the target and each bee's limb.
void Beehive::AttackTheNearest() {
    for (HoldableCharacter* character : detector->GetCharacters(/*onlyActiveOnes=*/true)) {
        if (Distance(character->CurrentPosition().position, GetTransform().Position()) >= beeAttackDistance) continue;
        catchModule.StartFollow(*this, *character);
        _state = State::Chasing;
        return;
    }
}

void Beehive::Chase() {
    HoldableCharacter& victim = *catchModule.Target();
    Helper().GetTransform().SetPosition(victim.CurrentPosition().position);
    // The step of the last sting still returns true, so the end comes one step later.
    if (catchModule.UpdateBees()) return;
    // From here on FUpdate does nothing, so the hit falls once.
    _state = State::PostEvents;
    detector->SetEnabled(false);
    if (Carrier()) ReleaseFromCarrier();
    HitTheVictim();
    Steps().DoAction(
        [this](bool completed) {
            if (!completed) return;
            Helper().SetActive(*this, false);
            SoundPlayer().Aux(kBuzz).StopAll();
            SoundPlayer().CharacterKill().Play();
        },
        kAfterTheHit);
}

void Beehive::HitTheVictim() {
    HoldableCharacter& victim = *catchModule.Target();
    victim.Damage(1);
    // A survivor is handed back to Normal and stunned. On a dead victim the marks take its dead
    // colour too.
    if (!victim.IsDead()) {
        victim.SwitchMode(HoldableCharacter::Mode::Normal);
        victim.ragdoll->ApplyStun(stunAfterApply);
        return;
    }
    for (const Ref<MeshRenderer>& mark : _stungs) {
        if (mark) Paint(*mark, victim.deadColor);
    }
}

void Beehive::CatchModule::StartFollow(Beehive& hive, HoldableCharacter& victim) {
    _target = victim;
    _beehive = hive;
    const int muscles = static_cast<int>(victim.ragdoll->puppet->Muscles().size());
    for (BeeRef& entry : hive._currentBees) {
        // Drops the orbit round the hive, so that the next move draws one round the limb.
        if (entry.bee) entry.bee->ResetFollow();
        // Each bee draws its own time, which spreads the stings. With bounds of 1 and 3, one may
        // dive after 1.2 seconds and another after 2.7.
        entry.stungTime = Time::PhysicsNow() + Random().Range(minBeeStungTime, maxBeeStungTime);
        entry.muscleIndex = Random().Range(0, muscles);
        entry.stungMode = false;
    }
    hive.Helper().SetActive(hive, true);
    victim.ragdoll->InputHandlingDisabled = false;
    victim.PlayFace(victim.faceAnimationModule.sufferingAnim);
    victim.ragdoll->idleOverrideAnimation = victim.animationModule.beeAnim;
    // The helper also hangs beside the hive, so the hive's own movement does not carry it; Chase
    // puts it at the victim in each step.
    Transform& camera = hive.Helper().GetTransform();
    camera.SetParent(hive.GetTransform().Parent());
    camera.SetLocalRotation(kIdentity);
}

bool Beehive::CatchModule::UpdateBees() {
    bool counted = false;
    for (BeeRef& entry : _beehive->_currentBees) {
        if (!entry.bee) continue;
        // Set before the bee moves, so one that stings in this very step still counts.
        counted = true;
        // The limb's place is read anew in each step, so the bees keep up with a moving victim.
        Transform& muscle = _target->ragdoll->puppet->Muscles().at(entry.muscleIndex).body->GetTransform();
        if (Time::PhysicsNow() < entry.stungTime) {
            entry.bee->UpdateOrbitalMove(_beehive->humanFollow, muscle.Position());
        } else if (!entry.bee->UpdateDirectMove(_beehive->humanFollow, muscle.Position())) {
            Sting(entry, muscle);
        }
    }
    return counted;
}

void Beehive::CatchModule::Sting(BeeRef& entry, Transform& muscle) {
    // The bee goes back to the pool before its reference is cleared. The entry itself stays,
    // because UpdateBees is walking through the list.
    _beehive->beeRes.Recycle(*entry.bee);
    entry.bee = nullptr;
    AReusableItem* item = _beehive->stungEffect.SpawnItem(kZero, &muscle);
    _beehive->SoundPlayer().CharacterHit().Play();
    const auto* group = dynamic_cast<ReusableGroup*>(item);
    // The rest only looks for the mark. An effect built in another way has been spawned all the
    // same, but leaves nothing to recolour.
    if (!_target || !group || group->items.empty() || !group->items[0]) return;
    const Transform& first = group->items[0]->GetTransform();
    if (first.ChildCount() == 0) return;
    if (auto* mark = first.GetChild(0).GetComponent<MeshRenderer>()) _beehive->_stungs.emplace_back(*mark);
}

}  // namespace Varkel::Kolvark
