/*
 * Polls two keys to swap the money pile for a gun and to start or stop its spray, and times how
 * long characters are under that spray. Firing is a routine on a copy of ShootModule, where a
 * record per character moves between the current target, its near group and the detected ones. The
 * first two gain time towards a pose or death, while detected ones count down to their normal
 * pose. Tilting is a second routine, which follows the swipe once the gun is shown. Init must come
 * first, since it gives both modules their routine manager.
 */
#include "hand/weapons/carried/money_gun_weapon.h"

#include "core/effects/a_reusable_item.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "control/controls.h"
#include "hand/hand_character.h"
#include "hand/weapons/money_pieces.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/physics3d/physics.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kGripSeconds = 0.2f;
constexpr Vector3 kProbeHalfExtents{0.5f, 0.5f, 0.5f};
constexpr float kProbeLead = 1;

bool KeyWentDown(Key key) {
    return Engine::Get<Varkel::Input>().KeyWentDown(key);
}

}  // namespace

VARKEL_FIELDS(MoneyGunWeapon, onGunPhaseActivatedEffect, isReverseModeSwitchEnabled, shootModule, rotationModule);
VARKEL_FIELDS(MoneyGunWeapon::NearEnemyModule, radius, nearEnemyLayerMask);
VARKEL_FIELDS(MoneyGunWeapon::ShootModule, moneyShootEffect, shootRayLayerMask, maxShootDetectionDistance,
              totalTimeToKill, changeTargetStateDelay, changeTargetStateToInitialDelay, sinkMoneyInterval,
              randomRotationInterval, sinkableMoneyReference, _nearEnemyModule);
VARKEL_FIELDS(MoneyGunWeapon::VerticalRotationModule, rotationTarget, initialRotation, returnInitialRotationDuration,
              rotationResistanceFactor, rotationFactor, minAngleTarget, maxAngleTarget);

// The weapon.

void MoneyGunWeapon::Init(HandCharacter& hand) {
    MoneyStackingWeapon::Init(hand);
    // Staged scenes show the gun, never a grab; nothing gives the hand back its own filter.
    hand.shouldHold.Clear();
    hand.shouldHold.Add([](Holdable&) { return false; });
    BeginStacking();
    InitStackedMoneys();
    Later(kGripSeconds, [this] { TryUpdateAnimation(); });
    // A second Init must not leave two key routines running: both would see the same key press,
    // and a toggle would cancel itself.
    _keysRoutine.Stop();
    _keysRoutine = Frames().DoRoutine([self = Ref(this)] {
        if (self) self->SwitchModeInput();
    });
    shootModule.EnsureInit(*gun, Frames());
    rotationModule.EnsureInit(Frames(), GetControls());
}

void MoneyGunWeapon::Finish(AfterExit afterExit) {
    MoneyStackingWeapon::Finish(afterExit);
    shootModule.StopFire();
    rotationModule.StopRotation();
}

void MoneyGunWeapon::OnDestroy() {
    // The tilt routine captures its module by plain pointer, and the module is part of this
    // weapon, so it has to stop before the weapon goes. The fire routine owns its own copy of the
    // books and does not end just because the weapon does.
    _keysRoutine.Stop();
    shootModule.StopFire();
    rotationModule.StopRotation();
    MoneyStackingWeapon::OnDestroy();
}

void MoneyGunWeapon::SwitchModeInput() {
    // One key a frame: the fire key wins.
    if (KeyWentDown(Key::Q) && HoldingGunActive()) return shootModule.SwitchFireActive();
    // Q is passed over while the pile is held, so W pressed in the same frame still counts then.
    if (KeyWentDown(Key::W)) SwitchMode();
}

void MoneyGunWeapon::SwitchMode() {
    if (StackPhaseActive()) return ActivateHoldingGunState();
    if (isReverseModeSwitchEnabled) ActivateStackMoneyState();
}

void MoneyGunWeapon::ActivateHoldingGunState() {
    // The state changes at once, which ends collecting; the gun and its tilt follow after the
    // effect delay.
    _state = State::HoldingGun;
    Later(handEffectSpawnDelay, [this] {
        ShowGun(onGunPhaseActivatedEffect);
        rotationModule.SetEnableInputRotation(true);
    });
}

void MoneyGunWeapon::ActivateStackMoneyState() {
    _state = State::StackPhase;
    rotationModule.SetEnableInputRotation(false);
    // SwitchFireActive is a toggle, so without this check it would start the spray when none is
    // running.
    if (shootModule.IsFireActive()) shootModule.SwitchFireActive();
    gun->GetSceneObject().SetActive(false);
    // The grip is chosen by _state, which therefore has to be set before this call.
    TryUpdateAnimation();
    moneyStackParent->GetSceneObject().SetActive(true);
}

// Its near search.

std::vector<HoldableCharacter*> MoneyGunWeapon::NearEnemyModule::GetNearEnemies(const HoldableCharacter& origin) const {
    return MoneyGun::CharactersAround(origin, radius, nearEnemyLayerMask);
}

// Its fire.

void MoneyGunWeapon::ShootModule::EnsureInit(Transform& gun, RoutineManager& routineManager) {
    _gun = gun;
    _routineManager = &routineManager;
}

void MoneyGunWeapon::ShootModule::SwitchFireActive() {
    if (_isFireActive) {
        StopFire();
    } else {
        StartFire();
    }
    _isFireActive = !_isFireActive;
}

void MoneyGunWeapon::ShootModule::StartFire() {
    Log::Info("Fire activated");
    if (moneyShootEffect) moneyShootEffect->Play();
    // Each period of firing keeps its own books, on a copy that starts with none.
    auto firing = std::make_shared<ShootModule>(*this);
    // The copy also took the link to the previous period. Dropping it keeps old periods from
    // holding each other alive in a chain.
    firing->_firing = nullptr;
    firing->_currentTarget = nullptr;
    firing->_detectedTargets.clear();
    firing->_nearTargets.reset();
    // Fire() works on the copy alone, so the targets are read through Firing() and not from this
    // module. The settings were copied too: a value changed here takes effect with the next
    // period.
    _firing = firing;
    _fireRoutine.Stop();
    // The routine shares ownership of the copy. Before EnsureInit there is no manager, and the
    // spray plays without hitting anybody.
    if (_routineManager) _fireRoutine = _routineManager->DoRoutine([firing] { firing->Fire(); });
}

void MoneyGunWeapon::ShootModule::StopFire() {
    Log::Info("Fire stopped");
    if (moneyShootEffect) moneyShootEffect->Stop();
    // _firing is kept, so the books of the last period can still be read.
    _fireRoutine.Stop();
}

HoldableCharacter* MoneyGunWeapon::ShootModule::RayFromGun() const {
    if (!moneyShootEffect) return nullptr;
    const Transform& spray = moneyShootEffect->GetTransform();
    // The box starts one unit ahead of the spray and reaches half a unit back, so its near face is
    // 0.5 ahead of the origin. With the default distance of 20 its centre travels from 1 to 21
    // units.
    const Ray ray{spray.Position() + spray.Forward() * kProbeLead, spray.Forward()};
    const auto hit =
        Physics::BoxCast(ray, kProbeHalfExtents, spray.Rotation(), maxShootDetectionDistance, shootRayLayerMask);
    // A dead one is no target.
    return hit ? HoldableCharacter::TryGetPiece(hit->body) : nullptr;
}

void MoneyGunWeapon::ShootModule::AddSafe(Targets& list, Target record) {
    list.push_back(std::move(record));
}

void MoneyGunWeapon::ShootModule::AddRangeSafe(Targets& list, const Targets& records) {
    list.insert(list.end(), records.begin(), records.end());
}

namespace {

/// Takes the first record of `character` out of `list`.
bool TakeRecord(MoneyGunWeapon::Targets& list, const HoldableCharacter& character, MoneyGunWeapon::Target& record) {
    const auto found = std::ranges::find_if(list, [&](const auto& one) { return one->enemy.Get() == &character; });
    if (found == list.end()) return false;
    record = *found;
    // The record is moved, not copied: left in the list, a detected character would go on counting
    // down while it is under fire. `record` already shares ownership, so it survives the erase.
    list.erase(found);
    return true;
}

}  // namespace

bool MoneyGunWeapon::ShootModule::TryGetCurrentTargetFromDetectedEnemies(const HoldableCharacter& character,
                                                                         Target& record) {
    return TakeRecord(_detectedTargets, character, record);
}

// A frame has three cases: the same target, a new one, or none. If A is hit for 1.5 seconds, then
// B, then A again, A's record returns with its 1.5 seconds, and about 0.5 more reach the default
// total of 2.
void MoneyGunWeapon::ShootModule::Fire() {
    HoldableCharacter* const hit = RayFromGun();
    if (hit && _currentTarget && _currentTarget->enemy.Get() == hit) {
        // The near group is searched only when the target changes; until then the same records
        // gain time.
        AddShotTimeToCurrentEnemy();
        AddMoneyCollectingTimeToNearEnemies();
        DecreaseTimeFromDetectedEnemies();
        return;
    }
    if (hit) {
        // The old target joins the detected ones first, so that the refresh below can take it over
        // if it stands near the new one.
        if (_currentTarget) AddSafe(_detectedTargets, _currentTarget);
        Target record;
        // This looks through the old near group, so it has to come before TryRefreshNearTargets
        // replaces it. A record found in either list keeps its times; a new one starts at zero.
        if (!TryGetCurrentTargetFromDetectedEnemies(*hit, record) &&
            !(_nearTargets && TakeRecord(*_nearTargets, *hit, record)))
            record = std::make_shared<TargetEnemy>(*hit);
        _currentTarget = record;
        TryRefreshNearTargets();
        AddShotTimeToCurrentEnemy();
        AddMoneyCollectingTimeToNearEnemies();
    } else if (_currentTarget) {
        Log::Info("Change current target to NULL");
        AddSafe(_detectedTargets, std::exchange(_currentTarget, nullptr));
        if (_nearTargets) {
            Log::Info("Empty NearTargets since there is no current target");
            // Only detected records count down to the normal pose, so the near ones have to join
            // them.
            AddRangeSafe(_detectedTargets, *_nearTargets);
            _nearTargets.reset();
        }
    }
    DecreaseTimeFromDetectedEnemies();
}

void MoneyGunWeapon::ShootModule::TryRefreshNearTargets() {
    const std::vector<HoldableCharacter*> group = _currentTarget->enemy
                                                      ? _nearEnemyModule.GetNearEnemies(*_currentTarget->enemy)
                                                      : std::vector<HoldableCharacter*>{};
    if (group.empty()) {
        _nearTargets.reset();
        return;
    }
    // Those of the last group that are not taken over are forgotten.
    Targets near;
    for (HoldableCharacter* character : group) {
        Target record;
        // A neighbour that was already detected keeps its pose and counters, and its countdown
        // pauses while it is in the near group.
        if (!TryGetCurrentTargetFromDetectedEnemies(*character, record))
            record = std::make_shared<TargetEnemy>(*character);
        near.push_back(std::move(record));
    }
    _nearTargets = std::move(near);
}

void MoneyGunWeapon::ShootModule::AddShotTimeToCurrentEnemy() {
    if (!_currentTarget || !_currentTarget->enemy) return;
    if (!_currentTarget->IncreaseShotTime(changeTargetStateDelay, totalTimeToKill, changeTargetStateToInitialDelay,
                                          sinkMoneyInterval, sinkableMoneyReference.Get(), randomRotationInterval))
        return;
    HoldableCharacter& enemy = *_currentTarget->enemy;
    enemy.Damage(1);
    enemy.Die(/*deactivate=*/true, /*changeColor=*/true, /*keepState=*/false);
    // The record is dropped and not put with the detected ones, so its countdown cannot bring the
    // dead character back to its normal mode.
    _currentTarget = nullptr;
}

void MoneyGunWeapon::ShootModule::AddMoneyCollectingTimeToNearEnemies() const {
    if (!_nearTargets || _nearTargets->empty()) return;
    Log::Info("Money collecting time ADDED to NEAR ENEMIES");
    for (const Target& record : *_nearTargets) {
        record->TryAddMoneyCollectAnimChangeDuration(changeTargetStateDelay, changeTargetStateToInitialDelay);
    }
}

void MoneyGunWeapon::ShootModule::DecreaseTimeFromDetectedEnemies() const {
    if (_detectedTargets.empty()) return;
    Log::Info("Decrease time from detected enemies, detected enemy count: {}", _detectedTargets.size());
    for (const Target& record : _detectedTargets) record->TryDecreaseForNormalDuration();
}

// The records.

bool MoneyGunWeapon::TargetEnemy::IncreaseShotTime(float delay, float total, float backDelay, float interval,
                                                   const SceneObject* money, Vector3 tilt) {
    _shotTime += Time::Delta();
    // Tested before pose and money, so the killing frame does neither. With a total of 2 and
    // frames of 0.5 seconds, the fourth frame returns true.
    if (total <= _shotTime) return true;
    TryAddShotAnimChangeDuration(delay, backDelay);
    // Money sticks only in the Shot pose. With the defaults, a new record gets its first piece no
    // earlier than 0.3 seconds under fire, and the next ones at least 0.25 seconds apart.
    if (_state == TargetState::Shot && _lastMoneySinkedTime <= Time::Now() - interval)
        InstantiateSinkableMoney(money, tilt);
    return false;
}

void MoneyGunWeapon::TargetEnemy::TryAddShotAnimChangeDuration(float delay, float backDelay) {
    // Only this same pose ends the counting: a character that is collecting money still changes to
    // Shot once it has been hit for long enough.
    if (_state == TargetState::Shot || !enemy) return;
    if (!PoseIsDue(_shotAnimChangeDuration, delay)) return;
    Log::Info("Enemy changed to SHOOT ANIM by money gun");
    ChangePose(TargetState::Shot, backDelay, enemy->animationModule.danceDodge,
               enemy->faceAnimationModule.scarredAnimTwo);
}

void MoneyGunWeapon::TargetEnemy::TryAddMoneyCollectAnimChangeDuration(float delay, float backDelay) {
    if (_state == TargetState::MoneyCollect || !enemy) return;
    if (!PoseIsDue(_moneyCollectAnimChangeDuration, delay)) return;
    Log::Info("Enemy changed to MONEY COLLECT ANIM by money gun");
    ChangePose(TargetState::MoneyCollect, backDelay, enemy->animationModule.moneyCollecting,
               enemy->faceAnimationModule.moneyCollecting);
}

bool MoneyGunWeapon::TargetEnemy::PoseIsDue(float& counter, float delay) {
    // The counter is not cleared when the aim moves away, so separate visits add up: 0.2 seconds
    // and later another 0.2 reach a delay of 0.3.
    counter += Time::Delta();
    if (counter < delay) return false;
    counter = 0;
    return true;
}

// Callers must have checked `enemy`. Each change of pose starts the way back afresh, but that time
// runs only while the record is among the detected ones.
void MoneyGunWeapon::TargetEnemy::ChangePose(TargetState state, float backDelay, AnimatorId body, AnimatorId face) {
    _state = state;
    _returnToNormalDuration = backDelay;
    enemy->SwitchMode(HoldableCharacter::Mode::Busy);
    enemy->ragdoll->idleOverrideAnimation = body;
    enemy->PlayFace(face);
}

void MoneyGunWeapon::TargetEnemy::TryDecreaseForNormalDuration() {
    // Zero means that no countdown runs, so a back delay of 0 makes a pose stay.
    if (_state == TargetState::Initial || _returnToNormalDuration == 0 || !enemy) return;
    _returnToNormalDuration -= Time::Delta();
    // From the default 1.5, frames of 0.5 seconds leave 1, 0.5 and 0, and the third one restores
    // the pose.
    if (_returnToNormalDuration > 0) return;
    _state = TargetState::Initial;
    _returnToNormalDuration = 0;
    enemy->SwitchMode(HoldableCharacter::Mode::Normal);
    enemy->ragdoll->idleOverrideAnimation = {};
    enemy->PlayFace(enemy->faceAnimationModule.idleAnim);
}

void MoneyGunWeapon::TargetEnemy::InstantiateSinkableMoney(const SceneObject* money, Vector3 tilt) {
    _lastMoneySinkedTime = Time::Now();
    if (money && enemy) MoneyGun::StickMoneyInto(*enemy, *money, tilt);
}

// Its tilt.

void MoneyGunWeapon::VerticalRotationModule::EnsureInit(RoutineManager& routineManager, Controls& controls) {
    _routineManager = &routineManager;
    _controls = controls;
}

void MoneyGunWeapon::VerticalRotationModule::SetEnableInputRotation(bool on) {
    // A repeated call changes nothing; in particular it does not restart a return that is under
    // way.
    if (_isInputRotationEnabled == on) return;
    if (on) {
        StartInputRotation();
    } else {
        StopInputRotation();
    }
    _isInputRotationEnabled = on;
}

void MoneyGunWeapon::VerticalRotationModule::StartInputRotation() {
    Log::Info("Input rotation activated");
    // Following the swipe and returning to rest share one routine handle, so starting either ends
    // the other and they do not both turn the gun.
    _rotationRoutine.Stop();
    if (_routineManager) _rotationRoutine = _routineManager->DoRoutine([this] { RotateByInput(); });
}

void MoneyGunWeapon::VerticalRotationModule::StopInputRotation() {
    Log::Info("Input rotation stopped");
    ReturnToInitialRotation();
}

void MoneyGunWeapon::VerticalRotationModule::ReturnToInitialRotation() {
    _rotationRoutine.Stop();
    if (!_routineManager) return;
    _rotationRoutine = _routineManager->DoRoutine([this](float progress) { RotateToInitial(progress); },
                                                  returnInitialRotationDuration);
}

// Leaves the gun at its present angle, unlike StopInputRotation, which brings it back to rest.
void MoneyGunWeapon::VerticalRotationModule::StopRotation() {
    _rotationRoutine.Stop();
    _isInputRotationEnabled = false;
}

float MoneyGunWeapon::VerticalRotationModule::Input() const {
    return _controls ? _controls->Input().y : 0;
}

void MoneyGunWeapon::VerticalRotationModule::RotateByInput() const {
    if (!rotationTarget || !initialRotation || !minAngleTarget || !maxAngleTarget) return;
    const float v = Input();
    const float delta = Time::Delta();
    if (v != 0) {
        const Transform& limit = v > 0 ? *maxAngleTarget : *minAngleTarget;
        // At the default factors a frame of 0.02 seconds covers 8% of the way to the limit, and
        // the pull below then takes back 4% of the way from rest. For a limit 30 degrees from
        // rest, the first frame gives 2.4 and then about 2.3 degrees. A held swipe thus settles at
        // about two thirds of the limit, not at it.
        rotationTarget->SetRotation(Slerp(rotationTarget->Rotation(), limit.Rotation(), rotationFactor * delta));
    }
    rotationTarget->SetRotation(
        Slerp(rotationTarget->Rotation(), initialRotation->Rotation(), rotationResistanceFactor * delta));
}

void MoneyGunWeapon::VerticalRotationModule::RotateToInitial(float progress) const {
    if (!rotationTarget || !initialRotation) return;
    // Each step starts from the present rotation, not from where the return began, so the steps
    // compound: 20 degrees off, a progress of 0.5 leaves 10, and 0.75 after that leaves 2.5.
    rotationTarget->SetRotation(SlerpUnclamped(rotationTarget->Rotation(), initialRotation->Rotation(), progress));
}

}  // namespace Varkel::Kolvark
