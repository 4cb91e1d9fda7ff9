/*
 * Runs the money gun as a chain of timed steps. Each call to Run names a method to tick and a
 * method to go on to, which leads from releasing the character, through putting it back and
 * bringing up the gun, to the firing loop. That loop works once a frame, adding up pressed time
 * against _currentEnemy until it dies. NextEnemy then takes the next one from _nearEnemies and
 * goes back to StartHitSequence, or finishes when none is left. The handles are kept so that
 * StopAll can break the chain at any point.
 */
#include "hand/weapons/power_ups/money_gun_power_up.h"

#include <algorithm>

#include "core/effects/a_reusable_item.h"
#include "platform/animation/animator.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "hand/hand_character.h"
#include "hand/weapons/money_pieces.h"
#include "platform/base/log.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kReleaseDelay = 0.3f;
constexpr float kPutBackSeconds = 0.5f;
constexpr float kWeaponToPlaceSeconds = 0.2f;
constexpr float kNextEnemyDelay = 0.2f;
constexpr float kNextHitDelay = 0.5f;

void Stop(const Ref<AReusableItem>& effect) {
    if (effect) effect->Stop();
}

void Play(const Ref<AReusableItem>& effect) {
    if (effect) effect->Play();
}

}  // namespace

VARKEL_FIELDS(MoneyGunPowerUp, secondHandModule, weapon, animator, characterInitialRotation, totalTimeToKill,
              weaponAlignDuration, _nearEnemyModule, finishDelay, initialWeaponDistance, weaponOffset,
              sinkableMoneyReference, sinkablePieceInterval, randomRotationInterval, tapEffect, moneyShootEffect);
VARKEL_FIELDS(MoneyGunPowerUp::NearEnemyModule, radius, nearEnemyLayerMask, maxNearEnemyCount);

Animator* MoneyGunPowerUp::GetAnimator() {
    return animator.Get();
}

Transform& MoneyGunPowerUp::WeaponTr() const {
    return weapon->GetTransform();
}

RoutineManager::Routine MoneyGunPowerUp::Run(RoutineManager& manager, float seconds,
                                             void (MoneyGunPowerUp::*step)(float), void (MoneyGunPowerUp::*end)()) {
    // The callbacks hold a reference that they test before use, so a tick or an end that comes
    // after the power-up has gone does nothing.
    const Ref<MoneyGunPowerUp> self = this;
    RoutineUpdate update;
    // Without a step the update stays empty and the routine is a plain delay.
    if (step)
        update = [self, step](float progress) {
            if (self) (self.Get()->*step)(progress);
        };
    RoutineManager::Routine routine = manager.DoRoutine(std::move(update), seconds, [self, end](bool completed) {
        // The next step follows a completed run alone, so stopping a routine does not push the
        // chain forward.
        if (completed && self && end) (self.Get()->*end)();
    });
    _sequence.push_back(routine);
    return routine;
}

void MoneyGunPowerUp::StopAll() {
    _hitRoutine.Stop();
    // The list is emptied before the routines are stopped, so a change to _sequence during the
    // loop cannot upset it.
    for (const RoutineManager::Routine& routine : std::exchange(_sequence, {})) routine.Stop();
}

void MoneyGunPowerUp::OnDestroy() {
    StopAll();
    BaseWeaponPowerUp::OnDestroy();
}

void MoneyGunPowerUp::BeginUse() {
    HideHandUntilTheEnd();  // The gun comes in in a hand of its own.
    _currentEnemy = Victim();
    _isCollectAnimationStarted = false;
    _sinkableFrameCount = 0;
    // The gun stands where the module brings it in, and the finger does not move it.
    secondHandModule.Init(Helper().GetTransform(), *weapon);
    Stop(tapEffect);
    Stop(moneyShootEffect);
    // Taken before the rise, this is the place that PutCharacterInitialPosition brings the head
    // back to.
    _characterInitialPosition = Victim().bodyReferences.Head().Position();
}

void MoneyGunPowerUp::RiseEnd() {
    StartWeapon();
}

void MoneyGunPowerUp::StartWeapon() {
    Hand().SetHandVisible(false);
    Run(Steps(), kReleaseDelay, nullptr, &MoneyGunPowerUp::ReleaseCharacter);
}

void MoneyGunPowerUp::ReleaseCharacter() {
    Hand().ReleaseObject();
    if (_currentEnemy) _currentEnemy->SwitchMode(HoldableCharacter::Mode::Busy);
    Run(Steps(), kPutBackSeconds, &MoneyGunPowerUp::PutCharacterInitialPosition,
        &MoneyGunPowerUp::ArrangeWeaponInitialPosition);
}

void MoneyGunPowerUp::PutCharacterInitialPosition(float progress) {
    if (!_currentEnemy || !characterInitialRotation) return;
    Rigidbody& head = _currentEnemy->bodyReferences.Head();
    // Each tick blends from where the head is now, not from a fixed start, so progress applies to
    // the distance left. With ticks at 0.5 and 1, a gap of 4 shrinks to 2 and then to 0.
    head.MovePosition(Lerp(head.Position(), _characterInitialPosition, std::clamp(progress, 0.f, 1.f)));
    head.MoveRotation(SlerpUnclamped(head.Rotation(), characterInitialRotation->Rotation(), progress));
}

void MoneyGunPowerUp::ArrangeWeaponInitialPosition() {
    Log::Info("Hand Holded: {}", Hand().joint.Holded() ? "True" : "False");
    if (_currentEnemy) {
        _currentEnemy->ragdoll->idleOverrideAnimation = _currentEnemy->animationModule.danceDodge;
        _currentEnemy->PlayFace(_currentEnemy->faceAnimationModule.scarredAnimTwo);
    }
    Run(Steps(), kWeaponToPlaceSeconds, &MoneyGunPowerUp::PutWeaponToInitialPosition,
        &MoneyGunPowerUp::GetNearEnemiesAndStartHitSequence);
}

void MoneyGunPowerUp::PutWeaponToInitialPosition(float progress) {
    if (!_currentEnemy) return;
    // Worked out again on every tick, so the gun keeps its distance from a character that moves or
    // turns.
    const Vector3 goal = _currentEnemy->bodyReferences.Head().Position() +
                         _currentEnemy->GetTransform().Forward() * initialWeaponDistance;
    Transform& self = GetTransform();
    self.SetPosition(Lerp(self.Position(), goal, std::clamp(progress, 0.f, 1.f)));
}

void MoneyGunPowerUp::GetNearEnemiesAndStartHitSequence() {
    // The search is made once, round the first character; later turns take from this list and do
    // not look again.
    if (_currentEnemy) _nearEnemies = _nearEnemyModule.GetNearEnemies(*_currentEnemy);
    Run(Steps(), weaponAlignDuration, &MoneyGunPowerUp::AlignWeaponToCurrentEnemy, &MoneyGunPowerUp::StartHitSequence);
}

void MoneyGunPowerUp::AlignWeaponToCurrentEnemy(float progress) {
    PutWeaponToInitialPosition(progress);
    if (!_currentEnemy || !weaponOffset) return;
    Transform& self = GetTransform();
    // Height is dropped so that the gun turns towards the character without tipping up or down. If
    // nothing is left of the vector there is no direction to look in, and the rotation stays as it
    // is.
    const Vector3 aim = WithY(_currentEnemy->CurrentPosition().position - weaponOffset->Position(), 0);
    if (aim == kZero) return;
    self.SetRotation(SlerpUnclamped(self.Rotation(), LookRotation(aim, self.Up()), progress));
}

void MoneyGunPowerUp::StartHitSequence() {
    Play(tapEffect);
    _usedTimeToKill = 0;
    // A finger already down when the turn starts then counts as a new press and starts the spray.
    _previousInput = false;
    _isHitActive = true;
    _hitRoutine.Stop();
    _hitRoutine = Frames().DoRoutine([self = Ref(this)] {
        if (self) self->UpdateInputForHit();
    });
}

void MoneyGunPowerUp::UpdateInputForHit() {
    const bool pressed = Pressed();
    if (!_isHitActive) return;
    if (pressed) {
        _usedTimeToKill += Time::Delta();
        ++_sinkableFrameCount;
        // The flag is touched once the time is reached, and BeginUse is what clears it, so the
        // group starts collecting once per use and not again for each character.
        if (_usedTimeToKill >= kCollectAfter && !std::exchange(_isCollectAnimationStarted, true)) {
            for (const Ref<HoldableCharacter>& near : _nearEnemies) {
                if (!near) continue;
                near->SwitchMode(HoldableCharacter::Mode::Busy);
                near->ragdoll->idleOverrideAnimation = near->animationModule.moneyCollecting;
                near->PlayFace(near->faceAnimationModule.moneyCollecting);
            }
        }
        // The first test also guards the remainder against a zero interval, which turns the pieces
        // off. With 20, a piece comes on pressed frames 20, 40 and 60.
        if (sinkablePieceInterval > 0 && _sinkableFrameCount % sinkablePieceInterval == 0) InstantiateSinkableMoney();
        if (_usedTimeToKill >= totalTimeToKill) KillEnemy();
    }
    // The spray is touched when the press changes, not on each frame that the finger stays down.
    if (pressed != _previousInput) {
        if (pressed) {
            Play(moneyShootEffect);
        } else {
            Stop(moneyShootEffect);
        }
    }
    _previousInput = pressed;
}

void MoneyGunPowerUp::InstantiateSinkableMoney() {
    if (_currentEnemy && sinkableMoneyReference)
        MoneyGun::StickMoneyInto(*_currentEnemy, sinkableMoneyReference->GetSceneObject(), randomRotationInterval);
}

void MoneyGunPowerUp::KillEnemy() {
    // Presses stop counting before the character dies, and StartHitSequence turns them on again
    // for the next one.
    _isHitActive = false;
    _hitRoutine.Stop();
    _usedTimeToKill = 0;
    Stop(tapEffect);
    Stop(moneyShootEffect);
    // One killed by other means meanwhile is let be.
    if (_currentEnemy) _currentEnemy->Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
    NextEnemy();
}

void MoneyGunPowerUp::NextEnemy() {
    // One whose object has gone is passed over.
    std::erase_if(_nearEnemies, [](const Ref<HoldableCharacter>& near) { return !near; });
    if (_nearEnemies.empty()) return FinishUsing();

    // The list is sorted by distance from the first character, so the front is the nearest to it
    // of those left. It is copied out before the erase, which would destroy the entry.
    _currentEnemy = _nearEnemies.front();
    _nearEnemies.erase(_nearEnemies.begin());
    _currentEnemy->ragdoll->idleOverrideAnimation = _currentEnemy->animationModule.danceDodge;
    _currentEnemy->PlayFace(_currentEnemy->faceAnimationModule.scarredAnimTwo);
    _sinkableFrameCount = 0;
    const Ref<MoneyGunPowerUp> self = this;
    // The two routines inside start together once this delay is over. Firing thus begins about 0.2
    // + 0.5 = 0.7 seconds after the death, while an alignment of 0.2 seconds is done at about 0.4.
    // An alignment longer than 0.5 would still be turning the gun when firing starts.
    _sequence.push_back(Steps().DoAction(
        [self] {
            if (!self) return;
            self->Run(self->Frames(), kNextHitDelay, nullptr, &MoneyGunPowerUp::StartHitSequence);
            self->Run(self->Frames(), self->weaponAlignDuration, &MoneyGunPowerUp::AlignWeaponToCurrentEnemy, nullptr);
        },
        kNextEnemyDelay));
}

void MoneyGunPowerUp::OnFinishDirect() {
    StopAll();
    // StartWeapon hid the hand, so it is shown again here.
    Hand().SetHandVisible(true);
}

std::vector<Ref<HoldableCharacter>> MoneyGunPowerUp::NearEnemyModule::GetNearEnemies(
    const HoldableCharacter& origin) const {
    const Vector3 center = origin.ragdoll->CharacterPosition();
    std::vector<HoldableCharacter*> near = MoneyGun::CharactersAround(origin, radius, nearEnemyLayerMask);
    std::ranges::stable_sort(
        near, {}, [&](const HoldableCharacter* one) { return Distance(one->GetTransform().Position(), center); });
    // A negative maximum is raised to 0 before the cast, since -1 would turn into a huge size and
    // cut nothing. With a maximum of 4 and six found, the two farthest go, which is why the sort
    // comes first.
    if (near.size() > static_cast<size_t>(std::max(maxNearEnemyCount, 0))) near.resize(std::max(maxNearEnemyCount, 0));
    return {near.begin(), near.end()};
}

}  // namespace Varkel::Kolvark
