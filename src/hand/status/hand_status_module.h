#pragma once

#include "core/animation/animation_owners.h"
#include "core/effects/reusable_reference.h"
#include "hand/status/ranked_value.h"
#include "kits/health/health.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class Canvas;
class ItemSet;
class RectMask;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HandCharacter;
class HandHealthCanvas;
class HoldableCharacter;

/// The hand's two stats, which upgrades raise: its hearts, and how long it can carry somebody before it must let go.
class HandStatusModule : public Behaviour, public IAnimatorOwner {
    VARKEL_TYPE(HandStatusModule, Behaviour);

    /// The items of `incrementals`.
    enum Upgrade { kHealthUpgrade, kHoldUpgrade };

    class StatData {
        VARKEL_RECORD(StatData);

        float initialValue = 0;
        float valuePerLevel = 0;

        float CalculateMax(int level) const { return initialValue + valuePerLevel * level; }
        /// Full, at that upgrade level.
        void Init(int level) { _value = Health(CalculateMax(level)); }
        /// Keeps the current share of the maximum.
        void SetLevel(int level);

        float Max() const { return _value.Max(); }
        float Current() const { return _value.Current(); }
        void SetCurrent(float value) { _value.SetCurrent(value); }
        float Share() const { return _value.Percentage(); }

    private:
        Health _value;
    };

    class CriticalWarningModule {
        VARKEL_RECORD(CriticalWarningModule);

        /// The share of the hold time below which the bar warns.
        float criticalHoldRatio = 0;
        AnimatorId warningAnim;

        void Update(Animator& animator, float ratio);

    private:
        bool _critical = false;
    };

    /// The upgrade catalogue; how many of an item the player owns is its level.
    Ref<ItemSet> incrementals;
    StatData health;
    /// In seconds.
    StatData holdDuration;

    std::string save_currentMissingHealth = "hnd_chr_-hlth";
    /// Whether wounds carry over into the next level, and the least health it then starts with; remote values override
    /// both.
    std::string remote_persistentHealthEnabled = "global_health_mode";
    bool persistentHealthEnabled = false;
    std::string remote_minStartingHealth = "global_health_min_health";
    float minStartingHealth = 1;

    /// The hold bar: its width for each second, its canvas, the mask that shortens it, and its animator.
    float holdDurationCanvasSizeMultiplayer = 50;
    Ref<Canvas> holdDurationWorldCanvas;
    Ref<RectMask> holdDurationMask;
    Ref<Animator> animator;
    CriticalWarningModule criticalWarningModule;

    Ref<HandHealthCanvas> healthCanvasRes;
    Ref<AReusableItem> takeDamageEffect;
    /// What it costs to hold on too long, by the highest level reached.
    RankedValue damageOnDrop;
    ReusableReference characterDropSoundEffect;

    void Init(HandCharacter& hand);
    Animator* GetAnimator() override;

    /// Until it is active, damage and upgrades change nothing. Switching it off also hides the hearts and stops the
    /// timer.
    bool Active() const { return _active; }
    void SetActive(bool active);

    float TotalHealht() const { return health.Max(); }
    float CurrentHealth() const { return health.Current(); }
    bool IsAlive() const { return health.Current() > 0; }
    void TakeDamage(HandCharacter& hand, float damage);
    void AddHealth(HandCharacter& hand, float value);
    /// Forgets the saved wounds: the next level starts at full health.
    void FillHealth(HandCharacter& hand);
    /// Applies newly bought upgrades.
    void UpdateMaxValues(HandCharacter& hand);

    /// Whether the hold timer runs.
    bool CurrentlyActive() const;
    float LeftHoldTime() const { return holdDuration.Current(); }
    void RenewHoldDuration() { holdDuration.SetCurrent(holdDuration.Max()); }

private:
    void OnPhysicsStep() override;

    int UpgradeLevel(Upgrade upgrade) const;
    float SavedHealth() const;
    void SaveHealth(float value) const;
    void ChangeHealth(float change);
    HoldableCharacter* TimedLoad() const;
    void ShowHoldTime() const;
    void Drop(const HoldableCharacter& load);

    Ref<HandCharacter> _character;
    Ref<HandHealthCanvas> _healthCanvas;
    bool _active = false;
};

}  // namespace Varkel::Kolvark
