/*
 * Tracks the hand's health and the time left to carry a character, and shows both. Init has to
 * come first: it reads the settings, sizes both stats from the upgrade levels and creates the
 * hearts canvas that later calls draw on. Damage and healing both pass through ChangeHealth, which
 * stores, saves and redraws. Each physics step looks for a load that counts against the time, runs
 * the clock down, and at zero drops the load and hurts the hand.
 */
#include "hand/status/hand_status_module.h"

#include "characters/character/holdable_character.h"
#include "flow/context/a_game_context.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "flow/progress/a_game_progress.h"
#include "hand/hand_character.h"
#include "hand/status/hand_health_canvas.h"
#include "minigame/mini_game_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/services/grindle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"

namespace Varkel::Kolvark {
namespace {

/// The load breaks free this far ahead, so the hand is knocked backwards.
constexpr float kDropDistance = 3;

AGameContext& ContextOf(const HandCharacter& hand) {
    return BaseLevelPlayer::ContextOf(hand.Player());
}

}  // namespace

VARKEL_FIELDS(HandStatusModule::StatData, initialValue, valuePerLevel);
VARKEL_FIELDS(HandStatusModule::CriticalWarningModule, criticalHoldRatio, warningAnim);
VARKEL_FIELDS(HandStatusModule, incrementals, health, holdDuration, save_currentMissingHealth,
              remote_persistentHealthEnabled, persistentHealthEnabled, remote_minStartingHealth, minStartingHealth,
              holdDurationCanvasSizeMultiplayer, holdDurationWorldCanvas, healthCanvasRes, takeDamageEffect,
              damageOnDrop, criticalWarningModule, animator, holdDurationMask, characterDropSoundEffect);

// The share is read before the maximum moves and then applied to the new one: 2 of 4 becomes 3 of
// 6.
void HandStatusModule::StatData::SetLevel(int level) {
    const float share = Share();
    _value.SetMax(CalculateMax(level));
    _value.SetPercentage(share);
}

// Plays the warning only on the update that crosses the limit. With a limit of 0.3, the ratios
// 0.31, 0.29, 0.28 play it once, at 0.29; a ratio back at 0.3 or above arms it again.
void HandStatusModule::CriticalWarningModule::Update(Animator& animator, float ratio) {
    const bool critical = ratio < criticalHoldRatio;
    if (critical && !_critical) animator.Play(warningAnim, Animator::kAnyLayer, 0);
    _critical = critical;
}

void HandStatusModule::Init(HandCharacter& hand) {
    _character = hand;
    // The configured values serve as defaults and are overwritten in place, so both lines must run
    // before SavedHealth reads them.
    persistentHealthEnabled = Grindle::GetRemoteBool(remote_persistentHealthEnabled, persistentHealthEnabled);
    minStartingHealth = Grindle::GetRemoteFloat(remote_minStartingHealth, minStartingHealth);
    holdDurationWorldCanvas->SetEnabled(false);

    // Fills the stat and sets its maximum, from which SavedHealth then subtracts the saved loss.
    health.Init(UpgradeLevel(kHealthUpgrade));
    health.SetCurrent(SavedHealth());
    holdDuration.Init(UpgradeLevel(kHoldUpgrade));
    _healthCanvas = Instantiate(*healthCanvasRes, &hand.Player().GetTransform());
    _healthCanvas->UpdateVisuals(health.Max(), health.Current());
}

Animator* HandStatusModule::GetAnimator() {
    return animator.Get();
}

void HandStatusModule::SetActive(bool active) {
    _active = active;
    if (active) return;
    SetEnabled(false);
    _healthCanvas->canvas->SetEnabled(false);
}

void HandStatusModule::TakeDamage(HandCharacter&, float damage) {
    if (!_active) return;
    if (takeDamageEffect) takeDamageEffect->Play();
    ChangeHealth(-damage);
    _healthCanvas->PlayTakeDamageEffect();
}

void HandStatusModule::AddHealth(HandCharacter&, float value) {
    ChangeHealth(value);
    _healthCanvas->PlayHealthCollectedEffect();
}

void HandStatusModule::FillHealth(HandCharacter&) {
    // Saves a loss of zero and leaves the current health and the hearts alone. Without persistence
    // nothing is written, and Init starts from full health anyway.
    SaveHealth(health.Max());
}

void HandStatusModule::UpdateMaxValues(HandCharacter&) {
    if (!_active) return;
    health.SetLevel(UpgradeLevel(kHealthUpgrade));
    holdDuration.SetLevel(UpgradeLevel(kHoldUpgrade));
    _healthCanvas->UpdateVisuals(health.Max(), health.Current());
}

bool HandStatusModule::CurrentlyActive() const {
    return holdDurationWorldCanvas->Enabled();
}

void HandStatusModule::OnPhysicsStep() {
    if (!_character) return;
    const HoldableCharacter* load = TimedLoad();
    // The bar's canvas doubles as the flag of a running timer, so this test must come before the
    // canvas is switched below. A load after an empty step starts with the full time; one that
    // follows another without such a step inherits what is left.
    if (load && !CurrentlyActive()) RenewHoldDuration();
    holdDurationWorldCanvas->SetEnabled(load != nullptr);
    if (!load) return;

    ShowHoldTime();
    holdDuration.SetCurrent(holdDuration.Current() - Time::Delta());
    if (holdDuration.Current() <= 0) Drop(*load);
    criticalWarningModule.Update(*animator, holdDuration.Share());
}

int HandStatusModule::UpgradeLevel(Upgrade upgrade) const {
    return ContextOf(*_character).GameProgressValue().GetQuantityItemSet(*incrementals)[upgrade];
}

float HandStatusModule::SavedHealth() const {
    if (!persistentHealthEnabled) return health.Max();
    // The loss is what is saved, not the health, so a raised maximum also raises the starting
    // health. With a maximum of 5 and a least health of 1, a loss of 3 gives 2, and a loss of 5
    // gives 1.
    return std::max(minStartingHealth,
                    health.Max() - ContextOf(*_character).GameProgressValue().GetFloat(save_currentMissingHealth));
}

void HandStatusModule::SaveHealth(float value) const {
    if (!persistentHealthEnabled) return;
    AGameContext& context = ContextOf(*_character);
    context.GameProgressValue().SetFloat(save_currentMissingHealth, health.Max() - value);
    context.SaveProgress();
}

void HandStatusModule::ChangeHealth(float change) {
    // The value is read back from the stat for saving and drawing, so both use what the stat holds
    // after the change, not the raw sum.
    health.SetCurrent(health.Current() + change);
    SaveHealth(health.Current());
    _healthCanvas->UpdateVisuals(health.Max(), health.Current());
}

/// The character whom the hand carries on its own time: not while a station or a weapon is at work.
HoldableCharacter* HandStatusModule::TimedLoad() const {
    if (_character->IsBusy() || MiniGameManager::GetForPlayer(_character->Player()).ActiveSetup()) return nullptr;
    // An empty hand gives null too, as dynamic_cast passes null through, and so does a load that
    // is not a character.
    return dynamic_cast<HoldableCharacter*>(_character->joint.Holded());
}

void HandStatusModule::ShowHoldTime() const {
    RectTransform& bar = RectTransform::Of(*holdDurationWorldCanvas);
    // The width follows the maximum, so an upgrade lengthens the bar: at 50 units a second, 8
    // seconds make 400.
    bar.sizeDelta.x = holdDurationCanvasSizeMultiplayer * holdDuration.Max();
    // Padding covers the time already spent: at a share of 0.25, three quarters of the mask's
    // width.
    holdDurationMask->padding = {RectTransform::Of(*holdDurationMask).GetRect().width * (1 - holdDuration.Share()), 0,
                                 0, 0};
}

void HandStatusModule::Drop(const HoldableCharacter& load) {
    HandCharacter& hand = *_character;
    hand.ReleaseObject();
    hand.Damage(load.bodyReferences.Hip().GetTransform(), damageOnDrop.GetValue(hand.CurrentLevel()),
                hand.Body().GetPose().TransformPoint(kForward * kDropDistance), HandCharacter::kPlainDamage);
    characterDropSoundEffect.SpawnItem(kZero, &GetTransform());
}

}  // namespace Varkel::Kolvark
