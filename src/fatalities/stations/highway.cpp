/*
 * Sends cars down two lanes on every physics step, whether or not a fatality is running. Each car
 * drives itself and reports contact with a character through SignalCollision, which fills the
 * single slot _collision; DuringFatality empties it and takes off one hit. _inputsReady opens both
 * steering and the cars' colliders after the initial cooldown. Cars spawned before that wait in
 * _cars to be switched on.
 */
#include "fatalities/stations/highway.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "control/camera/always_face_camera.h"
#include "core/effects/reusable_group.h"
#include "hand/hand_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Highway::SpawnMechanics, firstSpawnDelay, firstSpawnDelayDeviation, delayBetweenSpawns,
              delayBetweenSpawnsDeviation);
VARKEL_FIELDS(Highway::CarMechanics, carBaseSpeed, carBaseSpeedDeviation);
VARKEL_FIELDS(Highway::MovementManager, bottomPoint, handHeight, movementRange, leftRightSpeed, leftRightAccel,
              dragger);
VARKEL_FIELDS(Highway::Car);
VARKEL_FIELDS(Highway, leftLaneStart, rightLaneStart, leftLaneSpawnMechanics, rightLaneSpawnMechanics, leftLaneCars,
              rightLaneCars, carMechanics, hitCountToKill, onHitEffects, swipeEffect, bangShake, finishCooldown,
              initialCooldown, stunAfterApply, movementManager);

namespace {

/// Seconds a car lives before it goes back to its pool.
constexpr float kCarLife = 7;
constexpr const char* kNegative = "All values must be positive!";
constexpr const char* kDeviation = "Devation of a value cannot be higher than the value itself!";

}  // namespace

void Highway::SpawnMechanics::Check() const {
    if (firstSpawnDelay < 0 || firstSpawnDelayDeviation < 0 || delayBetweenSpawns < 0 ||
        delayBetweenSpawnsDeviation < 0) {
        throw ArgumentError(kNegative);
    }
    // Keeps the lowest possible draw at zero or above. Equal values are allowed: a delay of 2 with
    // a deviation of 2 gives 0 to 4. A negative delay would make Due add to the timer instead of
    // taking from it.
    if (firstSpawnDelay < firstSpawnDelayDeviation || delayBetweenSpawns < delayBetweenSpawnsDeviation) {
        throw ArgumentError(kDeviation);
    }
}

void Highway::CarMechanics::Check() const {
    if (carBaseSpeed < 0 || carBaseSpeedDeviation < 0) throw ArgumentError(kNegative);
    if (carBaseSpeed < carBaseSpeedDeviation) throw ArgumentError(kDeviation);
}

bool Highway::SpawnMechanics::Due(float& timer) const {
    // Drawn anew on each call, so a short draw can end the wait early. With 2 ± 0.5, a timer at
    // 1.8 and a draw of 1.7, a car is due and 0.1 stays on the timer for the next one.
    const float delay = Random().Range(delayBetweenSpawns - delayBetweenSpawnsDeviation,
                                       delayBetweenSpawns + delayBetweenSpawnsDeviation);
    if (!(delay < timer)) return false;
    timer -= delay;
    return true;
}

void Highway::CarMechanics::Drive(Rigidbody& body) const {
    const float speed = Random().Range(carBaseSpeed - carBaseSpeedDeviation, carBaseSpeed + carBaseSpeedDeviation);
    // The speed is a distance per physics step, not per second, and is drawn again on each step. A
    // base of 0.5 with a deviation of 0.1 moves the car by 0.4 to 0.6 units.
    body.MovePosition(body.Position() + body.GetTransform().Forward() * speed);
}

void Highway::Init(const BaseComponent::InitArgs&) {
    // Bad settings throw here, before any pool is set up.
    leftLaneSpawnMechanics.Check();
    rightLaneSpawnMechanics.Check();
    carMechanics.Check();
    for (auto* lane : {&leftLaneCars, &rightLaneCars}) {
        for (Pool<Rigidbody>& pool : *lane) pool.Init();
    }
    _cars.clear();
    _collision.consumed = true;
}

void Highway::FUpdate() {
    SingleCharacterFatality::FUpdate();
    SpawnCars(Time::PhysicsDelta());
}

void Highway::SpawnCars(float step) {
    SpawnLane(leftLaneSpawnMechanics, leftLaneCars, *leftLaneStart, _leftLaneTimer);
    SpawnLane(rightLaneSpawnMechanics, rightLaneCars, *rightLaneStart, _rightLaneTimer);
    // Time is added after the check, so the first step sees a timer of zero and spawns nothing.
    _leftLaneTimer += step;
    _rightLaneTimer += step;
}

void Highway::SpawnLane(const SpawnMechanics& mechanics, std::vector<Pool<Rigidbody>>& cars, Transform& start,
                        float& timer) {
    if (cars.empty() || !mechanics.Due(timer)) return;
    Pool<Rigidbody>& pool = Random().Pick(cars);
    Rigidbody& body = pool.New(&start);
    body.GetTransform().SetLocalPose({kZero, kIdentity});
    Car* car = body.GetComponent<Car>();
    // A body that comes back from the pool keeps its Car, so the component is added only the first
    // time. The settings below are written on every spawn.
    if (!car) car = &body.GetSceneObject().AddComponent<Car>();
    car->Mechanics = carMechanics;
    car->SetActive(_inputsReady);
    car->highway = *this;
    AlwaysFaceCamera::EnsureInit(body.GetSceneObject(), Player());
    // The pool is held by reference for the car's whole life, so the lane vectors must not be
    // resized while cars are out. The car leaves _cars before it is recycled, or a later spawn of
    // the same body could be listed twice.
    Frames().DoAction(
        [this, &pool, carBody = Ref(body), handle = Ref(*car)] {
            std::erase(_cars, handle);
            if (carBody) pool.Recycle(*carBody);
        },
        kCarLife);
    if (!_inputsReady) _cars.emplace_back(car);
}

void Highway::Car::OnCreate() {
    body = GetComponent<Rigidbody>();
    col = GetComponent<Collider>();
}

bool Highway::Car::Active() const {
    return col && col->Enabled();
}

// Switches only the collider: an inactive car still drives along but hits nothing.
void Highway::Car::SetActive(bool active) {
    if (col) col->SetEnabled(active);
}

void Highway::Car::OnPhysicsStep() {
    if (body) Mechanics.Drive(*body);
}

void Highway::Car::OnCollisionEnter(const Collision& collision) {
    // A contact point is needed below, and taking the front of an empty list is undefined.
    if (!highway || !collision.body || collision.contacts.empty()) return;
    if (Holdable::TryGetPiece<HoldableCharacter>(collision.body))
        highway->SignalCollision(collision.contacts.front().point);
}

void Highway::SignalCollision(Vector3 contact) {
    // There is one slot, so if several cars hit before it is read, the last contact counts and the
    // others are lost.
    _collision = {.consumed = false, .contact = contact};
}

void Highway::StartFatality() {
    // A car that hit anything before the start must not count on its first step.
    _collision.consumed = true;
    TakeFigure(HandAway::Holding);
    _active = true;
    movementManager._currentHeight = movementManager.handHeight;
    movementManager._currentDistance = 0;
    movementManager.dragger.StartDrag(Hand().Body());

    HoldableCharacter& character = Victim();
    character.PlayFace(character.faceAnimationModule.scarredAnim);
    // The stun has no practical end here; FinishFatality lets a survivor go with stunAfterApply
    // instead.
    character.ragdoll->ApplyStun(kFloatMax);
    character.ragdoll->idleOverrideAnimation = {};
    character.ragdoll->SetEnabled(false);
    character.SetDragMode(HoldableCharacter::kCutDrag);
    _remainingHits = hitCountToKill;
    _startTime = Time::PhysicsNow();
    if (swipeEffect) swipeEffect->Play();
}

void Highway::DuringFatality() {
    if (Time::PhysicsNow() - _startTime > initialCooldown) {
        _inputsReady = true;
        for (const Ref<Car>& car : _cars) {
            if (car) car->SetActive(true);
        }
        // Cars spawned from now on start with their colliders on and are not listed, so this work
        // is done once.
        _cars.clear();
    }
    Move();
    if (!_collision.consumed) {
        _collision.consumed = true;
        if (onHitEffects) {
            onHitEffects->GetTransform().SetPosition(_collision.contact);
            onHitEffects->Play();
        }
        --_remainingHits;
    }
}

void Highway::Move() {
    MovementManager& move = movementManager;
    // The offset is added after the change to world space, so it runs along the world's axes
    // however the station is turned. It is read before the steering below, which therefore shows
    // one step later.
    const Vector3 target =
        GetTransform().TransformPoint(move.bottomPoint) + Vector3{move._currentDistance, move._currentHeight, 0};
    const Transform& camera = Helper().CameraTarget();
    if (_inputsReady) {
        // Positive steering lowers the distance. With a range of 2, a distance of 1.95 and a
        // change of 0.1, the result is held at 2.
        move._currentDistance =
            std::clamp(move._currentDistance - Steering() * move.leftRightSpeed * Time::PhysicsDelta(),
                       -move.movementRange, move.movementRange);
    }
    move.dragger.FixedUpdate(Pose{target, LookRotation(camera.Forward(), camera.Up())}, Time::PhysicsDelta());
}

void Highway::FinishFatality() {
    if (!_active) return;
    _active = false;
    HoldableCharacter& character = Victim();
    Hand().ReleaseObject();
    character.Damage(1);
    if (!character.IsDead()) LetGo(stunAfterApply);
    if (swipeEffect) swipeEffect->StopImmediately();
    // Until the cooldown ends, new cars still come in with colliders on; after it they start
    // switched off and wait in _cars again.
    Steps().DoAction([this] { _inputsReady = false; }, finishCooldown);
    bangShake.Play(Player());
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
}

}  // namespace Varkel::Kolvark
