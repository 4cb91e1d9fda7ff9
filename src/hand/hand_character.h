#pragma once

#include "core/animation/animation_owners.h"
#include "core/effects/reusable_reference.h"
#include "hand/modules/game_area_checker.h"
#include "hand/modules/hand_animation_module.h"
#include "hand/modules/hand_damage_handler.h"
#include "hand/modules/hand_flight.h"
#include "hand/modules/hand_joint.h"
#include "hand/modules/hand_point_module.h"
#include "hand/modules/hand_visuals.h"
#include "hand/modules/hand_weapon_managers.h"
#include "level/runtime/base_component.h"

namespace Varkel {
class BaseLevelPlayer;
}

namespace Varkel::Kolvark {

class BaseCarryWeapon;
class HandStatusModule;

/// The player's hand: a body that flies on by itself, turns with swipes, and grabs what it touches.
/// Stations and weapons borrow it by disabling its input handling.
class HandCharacter : public Behaviour, public IComponentExtension, public IAnimatorOwner {
    VARKEL_TYPE(HandCharacter, Behaviour);

    using AnimationModule = HandAnimationModule;
    using AttackTarget = HandAttackTarget;
    using DamageHandler = HandDamageHandler;
    using GroundModule = HandGroundModule;
    using HideHandModule = HandHideModule;
    using Joint = HandJoint;
    using JointMode = HandJoint::Mode;
    using MoveModule = HandMoveModule;
    using PointModule = HandPointModule;
    using SpringModule = HandJoint::SpringModule;
    using VisualHoldModule = HandVisualHoldModule;
    using WeaponManagers = HandWeaponManagers;

    /// The `type` of a damage.
    enum DamageType { kPlainDamage, kMeleeDamage };

    /// Written by the level's `GameComponent` before each physics step.
    struct Input {
        /// x steers, y climbs; z is 0 until the player's first press and 1 from then on.
        Vector3 movement = kZero;
        /// The screen is pressed.
        bool action1 = false;

        void Reset() { *this = {}; }
    };

    /// The hand's layer while it is empty, and while it holds something.
    Layer idleLayer;
    Layer holdLayer;
    Input input;
    GroundModule groundModule;
    MoveModule moveModule;
    Joint joint;
    AnimationModule animationModule;
    /// Seconds after a release in which nothing can be grabbed.
    float restTime = 0.5f;
    GameAreaChecker gameAreaChecker;
    WeaponManagers weaponManagers;
    PointModule pointModule;
    VisualHoldModule visualHoldModule;
    HideHandModule hideHandModule;
    DamageHandler damageHandler;
    ReusableReference characterHoldSoundEffect;
    ReusableReference characterTakeMeleeDamageSoundEffect;

    /// After every grab (true) and release (false). A listener may grab or release again.
    Event<Holdable&, bool> holdStateChanged;
    /// Asked before every grab; the last listener decides.
    Query<bool(Holdable&)> shouldHold;
    /// After every damage taken, the fatal one too.
    Event<HandCharacter&> onDamaged;

    /// The hand that `collider` is a part of, or null.
    static HandCharacter* TryGet(const Collider& collider);
    /// The same heading without pitch or roll.
    static Quaternion FlatenRotation(Quaternion rotation);

    void Start(const BaseComponent::InitArgs& args) override;
    /// Calls back once the hand has joined its level: at once, if it has.
    void NotifyOnStart(std::function<void(HandCharacter&)> callback);

    bool HasStarted() const { return !_player.IsEmpty(); }

    Rigidbody& Body() const;
    BaseLevelPlayer& Player() const;
    HandStatusModule& StatusModule();
    Animator* GetAnimator() override;

    bool OnGround() const { return groundModule.OnGround(); }
    bool IsALive() const { return damageHandler.IsAlive(); }
    /// Borrowed, carrying a weapon, or reeling from a blow.
    bool IsBusy() const;

    /// While disabled the body is kinematic and neither flies nor keeps to the play area.
    bool InputHandlingDisabled() const { return _inputHandlingDisabled; }
    void SetInputHandlingDisabled(bool disabled);

    /// Only a carried weapon sets this, to itself.
    BaseCarryWeapon* EquippedWeapon() const;
    void SetEquippedWeapon(BaseCarryWeapon* weapon);

    /// The highest level that the player has reached.
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }

    /// Grabs what the collision touched, if that can be held and the hand is empty and alive.
    bool TryHold(const Collision& collision);
    /// False while the hand rests after a release, or when a `shouldHold` filter refuses.
    bool HoldPiece(Holdable& holdable, const Holdable::HoldPiece& piece, Rigidbody& body, JointMode mode);
    /// Does nothing when the hand is empty.
    void ReleaseObject();
    /// Ends the rest after a release.
    void ResetLastReleseTime() { _lastReleaseTime = -kInfinity; }
    void SetSpringModeEnabled(bool enabled);
    /// Puts the hand on the layer for what it holds.
    void UpdateLayer();

    /// Drops what is held and knocks the hand away from `position`, or from the damager. A carried weapon shields it:
    /// then nothing happens and the answer is false.
    bool Damage(Transform& damager, float damage, Vector3 position, int type);
    bool Damage(Transform& damager, float damage, int type) {
        return Damage(damager, damage, damager.Position(), type);
    }

    /// Lets go, stops, and cheers or droops.
    void GameFinished(bool success);
    /// Slides the model out of sight, or back.
    void SetHandVisible(bool visible) { hideHandModule.SetVisible(*this, visible); }

private:
    friend class HandDamageHandler;

    void OnCollisionEnter(const Collision& collision) override { TryHold(collision); }
    void LateStart();
    void FUpdate();
    void HandleDevelopmentKey();

    Ref<Rigidbody> _rb;
    Ref<BaseLevelPlayer> _player;
    Ref<HandStatusModule> _statusModule;
    Ref<BaseCarryWeapon> _equippedWeapon;
    Event<HandCharacter&> _onStart;
    float _lastReleaseTime = 0;
    int _currentLevel = 0;
    bool _inputHandlingDisabled = false;
};

}  // namespace Varkel::Kolvark
