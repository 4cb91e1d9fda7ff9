#pragma once

#include <vector>

#include "characters/character/holdable_character.h"
#include "core/animation/animation_owners.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "platform/scene/layers.h"

namespace Varkel::Kolvark {

class MoneySinkablePiece;

/// Pays off the held character and then those standing round it, nearest first. The hand sets the character down
/// where it was taken and the money gun takes its place; while the finger is down the gun sprays money, which sticks
/// into the character until it has had enough and dies, and the gun turns to the next one.
class MoneyGunPowerUp : public BaseWeaponPowerUp, public IAnimatorOwner {
    VARKEL_TYPE(MoneyGunPowerUp, BaseWeaponPowerUp);

public:
    /// Whom the gun turns to after the first.
    struct NearEnemyModule {
        VARKEL_RECORD(NearEnemyModule);

        float radius = 8;
        LayerMask nearEnemyLayerMask;
        int maxNearEnemyCount = 4;

        /// Nearest first, the same distance in the order found.
        std::vector<Ref<HoldableCharacter>> GetNearEnemies(const HoldableCharacter& origin) const;
    };

    /// Seconds of pressing after which the group starts collecting the money.
    static constexpr float kCollectAfter = 0.3f;

    /// Places the gun's body at the start.
    SecondHandModule secondHandModule;
    /// The gun body.
    Ref<Rigidbody> weapon;
    Ref<Animator> animator;
    /// The rotation that the head takes back after the release.
    Ref<Transform> characterInitialRotation;
    /// Seconds of pressing that each character takes.
    float totalTimeToKill = 1.5f;
    float weaponAlignDuration = 0.2f;
    NearEnemyModule _nearEnemyModule;
    float finishDelay = 0.2f;
    /// How far in front of the head the gun stands.
    float initialWeaponDistance = 3;
    /// The point of the gun that aims at the character.
    Ref<Transform> weaponOffset;
    Ref<MoneySinkablePiece> sinkableMoneyReference;
    /// A money piece on every so many pressed frames.
    int sinkablePieceInterval = 20;
    /// x and y: the largest tilt, in degrees, of a part that a money piece sticks into.
    Vector3 randomRotationInterval{20, 20, 0};
    /// Shows the player to press, from the start of each character's turn to its death.
    Ref<AReusableItem> tapEffect;
    /// The spray, while the finger is down.
    Ref<AReusableItem> moneyShootEffect;

    MoneyGunPowerUp() : BaseWeaponPowerUp("MoneyGun") {}

    Transform& WeaponTr() const override;
    Animator* GetAnimator() override;

    /// The one being paid off now, and those still to come.
    HoldableCharacter* CurrentEnemy() const { return _currentEnemy.Get(); }
    const std::vector<Ref<HoldableCharacter>>& NearEnemies() const { return _nearEnemies; }
    float UsedTimeToKill() const { return _usedTimeToKill; }
    /// Whether presses count, from the start of a character's turn to its death.
    bool IsHitActive() const { return _isHitActive; }
    int SinkableFrameCount() const { return _sinkableFrameCount; }

    // The steps of its sequence, in order.
    void StartWeapon();
    void ReleaseCharacter();
    void PutCharacterInitialPosition(float progress);
    void ArrangeWeaponInitialPosition();
    void PutWeaponToInitialPosition(float progress);
    void GetNearEnemiesAndStartHitSequence();
    void AlignWeaponToCurrentEnemy(float progress);
    void StartHitSequence();
    void UpdateInputForHit();
    void InstantiateSinkableMoney();
    void KillEnemy();
    void NextEnemy();

protected:
    void BeginUse() override;
    void RiseEnd() override;
    void OnFinishDirect() override;
    void OnDestroy() override;

private:
    /// `step` each tick of `manager` for `seconds`, then `end`, while the power-up lives.
    RoutineManager::Routine Run(RoutineManager& manager, float seconds, void (MoneyGunPowerUp::*step)(float),
                                void (MoneyGunPowerUp::*end)());
    void StopAll();

    Ref<HoldableCharacter> _currentEnemy;
    bool _previousInput = false;
    float _usedTimeToKill = 0;
    std::vector<Ref<HoldableCharacter>> _nearEnemies;
    RoutineManager::Routine _hitRoutine;
    std::vector<RoutineManager::Routine> _sequence;
    Vector3 _characterInitialPosition = kZero;
    bool _isHitActive = false;
    int _sinkableFrameCount = 0;
    bool _isCollectAnimationStarted = false;
};

}  // namespace Varkel::Kolvark
