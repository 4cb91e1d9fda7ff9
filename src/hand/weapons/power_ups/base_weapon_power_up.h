#pragma once

#include "hand/weapons/power_ups/joint_module.h"
#include "hand/weapons/power_ups/show_off_module.h"
#include "hand/weapons/power_ups/weapon_power_up.h"
#include "hand/weapons/second_hand_module.h"
#include "minigame/mini_game_behaviour.h"
#include "minigame/mini_game_helper.h"

namespace Varkel::Kolvark {

/// A one-shot scene played on the character that the hand holds. The base takes the level over and lifts the hand;
/// a member plays from `RiseEnd` on, and calls `FinishUsing`; after the end sequence the base gives the level back.
/// A member stops its own routines, and hands a survivor back with `HurtAndDrop` or the like.
class BaseWeaponPowerUp : public MiniGameBehaviour, public IWeaponPowerUp {
    VARKEL_TYPE(BaseWeaponPowerUp, MiniGameBehaviour);

    using JointModule = Kolvark::JointModule;
    using RotationMode = Kolvark::SecondHandModule::RotationMode;
    using SecondHandModule = Kolvark::SecondHandModule;
    using ShowOffModule = Kolvark::ShowOffModule;

    /// Seconds.
    static constexpr float RiseDuration = 0.35f;

    /// Its transform is the frame in which members move their weapons. Optional: the helper on the power-up's own
    /// object when not set.
    Ref<MiniGameHelper> miniGame;
    /// Played at the top of the rise. Optional.
    Ref<AReusableItem> startEffect;
    bool destroyOnEnd = true;
    float riseAmount = 5;
    ShowOffModule showOffModule;

    /// Takes the level and starts the rise, and then calls `BeginUse`.
    void UsePowerUp(WeaponManager& manager) override;
    void ShowWeapon(WeaponManager& manager) override;
    /// Calls back when it is used or shown: at once, if it has been.
    void NotifyOnStart(std::function<void(BaseWeaponPowerUp&)> callback);

    /// The member's work is done: starts the end sequence, unless that is running. The sequence's own `time` is the
    /// only wait.
    void FinishUsing();
    /// Gives the level and the hand back.
    void FinishDirect();
    bool IsFinishing() const { return _finishing; }
    /// The player's hand, woken while the member's own hands still show, stays out of sight until the level is given
    /// back, so that only one hand is ever in view. Nothing happens once the level has been given back.
    void HideHandUntilTheEnd();
    /// Started by `ShowWeapon`: presented, with nobody to use it on.
    bool IsShownOnly() const { return _shownOnly; }

    virtual Transform& WeaponTr() const = 0;

    // These are known from the start on. `Character` is null while it is only being shown.
    WeaponManager& GetWeaponManager() const;
    Rigidbody& HandBody() const;

    bool CountsForQuests() const override { return false; }

protected:
    using MiniGameBehaviour::MiniGameBehaviour;

    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }

    /// The power-up has the level and its character, and the hand starts to rise: its own routines start here.
    virtual void BeginUse() {}
    /// The hand has reached its height.
    virtual void RiseEnd() {}
    /// The level and the hand have been given back, just before the power-up goes.
    virtual void OnFinishDirect() {}

    /// The scene's own hands go before this frame is drawn, as the player's hand takes over, rather than a frame after
    /// the scene has gone.
    void PutOwnHandsAway();
    /// Whether the character has died, been removed or slipped from the hand, so that there is nothing left to do.
    bool IsCharacterLost() const;
    /// The usual ending: lets go, lowers the hand, calls `FinishUsing` and deals `damage`. A survivor lies stunned for
    /// a while.
    void HurtAndDrop(float damage, float stunSeconds);

private:
    void Bind(WeaponManager& manager);
    void HandleListeners();
    void Rise(float progress);
    void LowerHand();
    void InternalRiseEnd(bool completed);

    Ref<WeaponManager> _manager;
    RoutineManager::Routine _rise;
    Event<BaseWeaponPowerUp&> onStart;
    Vector3 _handPos = kZero;
    bool _finishing = false;
    bool _inUse = false;
    bool _handHiddenUntilTheEnd = false;
    bool _started = false;
    bool _shownOnly = false;
};

}  // namespace Varkel::Kolvark
