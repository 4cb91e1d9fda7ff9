#include "hand/weapons/power_ups/base_weapon_power_up.h"

#include "characters/character/holdable_character.h"
#include "control/controls.h"
#include "fatalities/mini_game_helper.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "hand/weapons/weapon_manager.h"
#include "meta/quests/quest_progress.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// The hand is at the top a little before the rise ends, so that its load has settled by then.
constexpr float kRiseLead = 1.2f;

}  // namespace

VARKEL_FIELDS(BaseWeaponPowerUp, miniGame, fatalityEndSequence, startEffect, destroyOnEnd, riseAmount, showOffModule);

void BaseWeaponPowerUp::UsePowerUp(WeaponManager& manager) {
    Bind(manager);
    _chr = manager.Character();
    miniGame->SetActive(*this, true);
    _finishing = false;
    _handPos = HandBody().Position();
    _chr->SwitchMode(HoldableCharacter::Mode::Carried);
    _chr->SetCanBeDetected(false);
    HandBody().SetKinematic(true);
    _rise = Steps().DoRoutine([this](float progress) { Rise(progress); }, RiseDuration,
                              [this](bool completed) { InternalRiseEnd(completed); });
    HandleListeners();
}

void BaseWeaponPowerUp::ShowWeapon(WeaponManager& manager) {
    Bind(manager);
    showOffModule.Start(*this);
    HandleListeners();
}

void BaseWeaponPowerUp::Bind(WeaponManager& manager) {
    _manager = manager;
    _game = GameComponent::GetForPlayer(manager.Player());
}

void BaseWeaponPowerUp::NotifyOnStart(std::function<void(BaseWeaponPowerUp&)> callback) {
    if (_started) return callback(*this);
    onStart.Add(std::move(callback));
}

void BaseWeaponPowerUp::HandleListeners() {
    _started = true;
    std::exchange(onStart, {})(*this);
}

void BaseWeaponPowerUp::Rise(float progress) {
    const float height = std::min(kRiseLead * (_finishing ? 1 - progress : progress), 1.f) * riseAmount;
    const Vector3 target = _handPos + kUp * height;
    GetTransform().SetPosition(target);
    HandBody().MovePosition(target);
}

void BaseWeaponPowerUp::InternalRiseEnd(bool completed) {
    if (!completed || _finishing) return;
    RiseEnd();
    if (startEffect) startEffect->Play();
}

bool BaseWeaponPowerUp::IsCharacterLost() const {
    return !_chr || _chr->IsDead() || !_chr->Carrier();
}

void BaseWeaponPowerUp::HurtAndDrop(float damage, float stunSeconds) {
    Hand().ReleaseObject();
    LowerHand();
    FinishUsing();
    _chr->Damage(damage);
    if (_chr->IsDead()) return;
    _chr->SwitchMode(HoldableCharacter::Mode::Normal);
    _chr->ragdoll->ApplyStun(stunSeconds);
}

/// It has been swung about, and the play area would jerk it down from up here.
void BaseWeaponPowerUp::LowerHand() {
    const auto glide = [this, from = HandBody().GetPose()](float progress) {
        const Pose pose = Lerp(from, {_handPos, GetTransform().Rotation()}, progress);
        HandBody().MovePosition(pose.position);
        HandBody().MoveRotation(pose.rotation);
    };
    _rise.Stop();
    _rise = Steps().DoRoutine(glide, RiseDuration);
}

void BaseWeaponPowerUp::FinishUsing() {
    if (std::exchange(_finishing, true)) return;
    if (_chr) _chr->SetCanBeDetected(true);
    QuestProgress::Report(Player(), {"enemy_killed_with_weapon", 1, Name()});
    fatalityEndSequence.Init(*this, *miniGame, false, false, [this] { FinishDirect(); });
}

void BaseWeaponPowerUp::FinishDirect() {
    _rise.Stop();
    _finishing = false;
    miniGame->SetActive(*this, false);
    Hand().ReleaseObject();
    // Giving the level back may have ended it, and then the hand stays where it is.
    HandBody().SetKinematic(Hand().InputHandlingDisabled());
    if (destroyOnEnd) GetSceneObject().Destroy();
}

WeaponManager& BaseWeaponPowerUp::GetWeaponManager() const {
    return *_manager;
}

HandCharacter& BaseWeaponPowerUp::Hand() const {
    return *_manager->handCharacter;
}

Rigidbody& BaseWeaponPowerUp::HandBody() const {
    return Hand().Body();
}

Controls& BaseWeaponPowerUp::GetControls() const {
    return _game->GetControls();
}

BaseLevelPlayer& BaseWeaponPowerUp::Player() const {
    return Hand().Player();
}

HoldableCharacter* BaseWeaponPowerUp::Character() const {
    return _chr.Get();
}

RoutineManager& BaseWeaponPowerUp::Steps() const {
    return Player().GetFixedRoutineManager();
}

RoutineManager& BaseWeaponPowerUp::Frames() const {
    return Player().GetRoutineManager();
}

}  // namespace Varkel::Kolvark
