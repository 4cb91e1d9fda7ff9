/*
 * Runs two lanes of traffic through a level, where a car's hit kills the character it strikes.
 * Start readies the pools and hands SpawnCars to the player's fixed routine; SpawnLane takes a
 * body from a pool when the lane's timer is due and sends it back after kCarLife seconds. Each car
 * then drives itself and handles its own collisions, using Owner for the hit effect.
 */
#include "fatalities/stations/highway_cpi.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "control/camera/always_face_camera.h"
#include "hand/hand_character.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HighwayCPI::Car);
VARKEL_FIELDS(HighwayCPI, leftLaneStart, rightLaneStart, leftLaneSpawnMechanics, rightLaneSpawnMechanics, leftLaneCars,
              rightLaneCars, carMechanics, hitEffect);

namespace {

/// Seconds a car lives before it goes back to its pool, and the push of a hit, forward and up.
constexpr float kCarLife = 7;
constexpr float kKnock = 20;

}  // namespace

void HighwayCPI::Start(const BaseComponent::InitArgs& args) {
    _player = args.player;
    for (auto* lane : {&leftLaneCars, &rightLaneCars}) {
        for (Pool<Rigidbody>& pool : *lane) pool.Init();
    }
    _player->GetFixedRoutineManager().DoRoutine([this] { SpawnCars(); });
}

void HighwayCPI::SpawnCars() {
    SpawnLane(leftLaneSpawnMechanics, leftLaneCars, *leftLaneStart, _leftLaneTimer);
    SpawnLane(rightLaneSpawnMechanics, rightLaneCars, *rightLaneStart, _rightLaneTimer);
    _leftLaneTimer += Time::PhysicsDelta();
    _rightLaneTimer += Time::PhysicsDelta();
}

void HighwayCPI::SpawnLane(const Highway::SpawnMechanics& mechanics, std::vector<Pool<Rigidbody>>& cars,
                           Transform& start, float& timer) {
    // A lane without pools stops here before Due is asked, so Pick is not given an empty list.
    if (cars.empty() || !mechanics.Due(timer)) return;
    Pool<Rigidbody>& pool = Random().Pick(cars);
    Rigidbody& body = pool.New(&start);
    body.GetTransform().SetLocalPose({kZero, kIdentity});
    // A body that comes back from the pool may already have its Car, so one is added only when
    // missing; the settings below are written at each spawn either way.
    Car* car = body.GetComponent<Car>();
    if (!car) car = &body.GetSceneObject().AddComponent<Car>();
    car->Owner = *this;
    car->Mechanics = carMechanics;
    AlwaysFaceCamera::EnsureInit(body.GetSceneObject(), *_player);
    // The pool is captured by reference, so the lane vectors must not be resized while cars are
    // out. With a car every 2 seconds, three or four of a lane are on the road at once.
    _player->GetRoutineManager().DoAction(
        [&pool, carBody = Ref(body)] {
            if (carBody) pool.Recycle(*carBody);
        },
        kCarLife);
}

void HighwayCPI::Car::OnCreate() {
    body = GetComponent<Rigidbody>();
}

void HighwayCPI::Car::OnPhysicsStep() {
    if (body) Mechanics.Drive(*body);
}

void HighwayCPI::Car::OnCollisionEnter(const Collision& collision) {
    if (!Owner || !collision.body) return;
    auto* character = Holdable::TryGetPiece<HoldableCharacter>(collision.body);
    if (!character || character->IsDead()) return;
    Owner->hitEffect.SpawnItem(collision.body->Position());
    // A car knocks a carried figure out of the hand: held on, it would hang there dead until the hand's hold time ran
    // out, and that drop costs the hand health.
    if (HandCharacter* hand = character->Carrier()) hand->ReleaseObject();
    character->SwitchMode(HoldableCharacter::Mode::Normal);
    // The two pushes of 20 are at right angles, so together they throw the struck piece with about
    // 28, halfway between the car's forward and up.
    collision.body->AddForce(GetTransform().Forward() * kKnock, ForceMode::Impulse);
    collision.body->AddForce(GetTransform().Up() * kKnock, ForceMode::Impulse);
    character->ragdoll->ApplyStun(kFloatMax);
    character->ragdoll->idleOverrideAnimation = {};
    character->ragdoll->SetEnabled(false);
    character->Die();
}

}  // namespace Varkel::Kolvark
