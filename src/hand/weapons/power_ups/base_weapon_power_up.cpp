/*
 * Wraps a weapon scene in a common start and end: it claims the level through the helper, hides
 * the held character from detection and lifts the hand as a kinematic body. UsePowerUp starts the
 * rise, and its completion leads to RiseEnd; FinishUsing raises _finishing and starts the end
 * sequence, whose callback is FinishDirect. Rise and LowerHand both work from _handPos and share
 * the _rise routine, so one of them moves the hand at a time. ShowWeapon takes a shorter path,
 * with no character, rise or ending.
 */
#include "hand/weapons/power_ups/base_weapon_power_up.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "hand/weapons/weapon_manager.h"
#include "meta/quests/quest_progress.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// The hand is at the top a little before the rise ends, so that its load has settled by then.
constexpr float kRiseLead = 1.2f;

}  // namespace

VARKEL_FIELDS(BaseWeaponPowerUp, miniGame, startEffect, destroyOnEnd, riseAmount, showOffModule);

void BaseWeaponPowerUp::UsePowerUp(WeaponManager& manager) {
    Bind(manager);
    SetCharacter(*manager.Character());
    Helper().SetActive(*this, true);
    _finishing = false;
    _inUse = true;
    // Read before anything moves the hand: Rise adds its height to this point, and LowerHand
    // returns to it.
    _handPos = HandBody().Position();
    Victim().SwitchMode(HoldableCharacter::Mode::Carried);
    Victim().SetCanBeDetected(false);
    HandBody().SetKinematic(true);
    _rise = Steps().DoRoutine([this](float progress) { Rise(progress); }, RiseDuration,
                              [this](bool completed) { InternalRiseEnd(completed); });
    // Waiting callbacks run before BeginUse, so they find the manager and the hand bound but
    // nothing that the member sets up there.
    HandleListeners();
    BeginUse();
}

void BaseWeaponPowerUp::ShowWeapon(WeaponManager& manager) {
    Bind(manager);
    _shownOnly = true;
    showOffModule.Start(*this);
    HandleListeners();
}

void BaseWeaponPowerUp::Bind(WeaponManager& manager) {
    _manager = manager;
    SetHand(*manager.handCharacter);
}

void BaseWeaponPowerUp::NotifyOnStart(std::function<void(BaseWeaponPowerUp&)> callback) {
    if (_started) return callback(*this);
    onStart.Add(std::move(callback));
}

void BaseWeaponPowerUp::HandleListeners() {
    _started = true;
    // The event is emptied before it is called, so each callback runs once; one that subscribes
    // meanwhile is called at once, because _started is already true.
    std::exchange(onStart, {})(*this);
}

void BaseWeaponPowerUp::Rise(float progress) {
    // With riseAmount 5, progress 0.5 gives 0.6 * 5 = 3, and from about 0.83 on the height stays
    // at 5. While finishing, the same curve runs backwards.
    const float height = std::min(kRiseLead * (_finishing ? 1 - progress : progress), 1.f) * riseAmount;
    const Vector3 target = _handPos + kUp * height;
    GetTransform().SetPosition(target);
    HandBody().MovePosition(target);
}

void BaseWeaponPowerUp::InternalRiseEnd(bool completed) {
    // A rise that was cut short, or that ends after the finish has begun, must not start the
    // member's scene.
    if (!completed || _finishing) return;
    RiseEnd();
    if (startEffect) startEffect->Play();
}

bool BaseWeaponPowerUp::IsCharacterLost() const {
    const HoldableCharacter* character = Character();
    return !character || character->IsDead() || !character->Carrier();
}

void BaseWeaponPowerUp::HurtAndDrop(float damage, float stunSeconds) {
    Hand().ReleaseObject();
    LowerHand();
    FinishUsing();
    Victim().Damage(damage);
    LetGo(stunSeconds);
}

/// It has been swung about, and the play area would jerk it down from up here.
void BaseWeaponPowerUp::LowerHand() {
    const auto glide = [this, from = HandBody().GetPose()](float progress) {
        const Pose pose = Lerp(from, {_handPos, GetTransform().Rotation()}, progress);
        HandBody().MovePosition(pose.position);
        HandBody().MoveRotation(pose.rotation);
    };
    // The rise has to stop first, since both routines move the same body. The glide gets no end
    // callback, so it cannot lead to RiseEnd.
    _rise.Stop();
    _rise = Steps().DoRoutine(glide, RiseDuration);
}

void BaseWeaponPowerUp::FinishUsing() {
    // A second call ends here, so the quest report and the end sequence happen once for each use.
    // FinishDirect clears the flag again.
    if (std::exchange(_finishing, true)) return;
    if (HoldableCharacter* character = Character()) character->SetCanBeDetected(true);
    QuestProgress::Report(Player(), {"enemy_killed_with_weapon", 1, Name()});
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::KeepHelper,
                             FatalityEndSequence::SlowDown::OnWin, [this] { FinishDirect(); });
}

void BaseWeaponPowerUp::FinishDirect() {
    _rise.Stop();
    _finishing = false;
    Helper().SetActive(*this, false);
    Hand().ReleaseObject();
    // Giving the level back may have ended it, and then the hand stays where it is.
    HandBody().SetKinematic(Hand().InputHandlingDisabled());
    // Cleared before the hand is shown again: from here on HideHandUntilTheEnd does nothing, as no
    // later step would undo it.
    _inUse = false;
    if (destroyOnEnd) PutOwnHandsAway();
    if (std::exchange(_handHiddenUntilTheEnd, false)) Hand().SetHandVisible(true);
    OnFinishDirect();
    // Comes last, because OnFinishDirect still works with the object.
    if (destroyOnEnd) GetSceneObject().Destroy();
}

void BaseWeaponPowerUp::PutOwnHandsAway() {
    for (SecondHandSkinManager* own : GetComponentsInChildren<SecondHandSkinManager>())
        own->GetSceneObject().SetActive(false);
}

void BaseWeaponPowerUp::HideHandUntilTheEnd() {
    if (!_inUse) return;
    Hand().SetHandVisible(false);
    _handHiddenUntilTheEnd = true;
}

WeaponManager& BaseWeaponPowerUp::GetWeaponManager() const {
    return *_manager;
}

Rigidbody& BaseWeaponPowerUp::HandBody() const {
    return Hand().Body();
}

}  // namespace Varkel::Kolvark
