#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "characters/character/holdable_character.h"
#include "core/scheduling/routine_manager.h"
#include "hand/weapons/carried/money_stacking_weapon.h"
#include "platform/animation/animator_id.h"
#include "platform/scene/layers.h"

namespace Varkel {
class AReusableItem;
}

namespace Varkel::Kolvark {

class Controls;

/// The money gun of staged scenes. It piles up notes as the course version does but never grabs; the keys switch it
/// to its gun (W) and make the gun spray money (Q) at whoever stands in front of it, while the vertical swipe tilts
/// the gun.
class MoneyGunWeapon : public MoneyStackingWeapon {
    VARKEL_TYPE(MoneyGunWeapon, MoneyStackingWeapon);

public:
    /// A character that the gun has had in its sights during one period of firing.
    class TargetEnemy {
    public:
        enum class TargetState { Initial = 0, Shot = 1, MoneyCollect = 2 };

        explicit TargetEnemy(HoldableCharacter& character) : enemy(&character) {}

        Ref<HoldableCharacter> enemy;

        /// One frame under fire; true when it has been under fire for `total` seconds and dies now.
        bool IncreaseShotTime(float delay, float total, float backDelay, float interval, const SceneObject* money,
                              Vector3 tilt);
        void TryAddShotAnimChangeDuration(float delay, float backDelay);
        void TryAddMoneyCollectAnimChangeDuration(float delay, float backDelay);
        void TryDecreaseForNormalDuration();
        void InstantiateSinkableMoney(const SceneObject* money, Vector3 tilt);

        TargetState State() const { return _state; }
        float ShotTime() const { return _shotTime; }
        float ReturnToNormalDuration() const { return _returnToNormalDuration; }

    private:
        /// Counts a frame on `counter`; once it reaches `delay` it starts again, and the pose is due.
        static bool PoseIsDue(float& counter, float delay);
        void ChangePose(TargetState state, float backDelay, AnimatorId body, AnimatorId face);

        float _shotTime = 0;
        float _shotAnimChangeDuration = 0;
        float _moneyCollectAnimChangeDuration = 0;
        /// Seconds left before the pose returns; 0 when nothing counts down.
        float _returnToNormalDuration = 0;
        /// The frame clock at the last money piece.
        float _lastMoneySinkedTime = 0;
        TargetState _state = TargetState::Initial;
    };

    using Target = std::shared_ptr<TargetEnemy>;
    using Targets = std::vector<Target>;

    /// The characters round the one under fire.
    struct NearEnemyModule {
        VARKEL_RECORD(NearEnemyModule);

        float radius = 6;
        LayerMask nearEnemyLayerMask;

        std::vector<HoldableCharacter*> GetNearEnemies(const HoldableCharacter& origin) const;
    };

    /// Sprays money along the gun and keeps the books of whom it hit for how long.
    struct ShootModule {
        VARKEL_RECORD(ShootModule);

        /// The spray, and the origin and direction of the probe.
        Ref<AReusableItem> moneyShootEffect;
        LayerMask shootRayLayerMask;
        float maxShootDetectionDistance = 20;
        float totalTimeToKill = 2;
        float changeTargetStateDelay = 0.3f;
        float changeTargetStateToInitialDelay = 1.5f;
        float sinkMoneyInterval = 0.25f;
        /// x and y: the largest tilt, in degrees, of a part that a money piece sticks into.
        Vector3 randomRotationInterval{20, 20, 0};
        Ref<SceneObject> sinkableMoneyReference;
        NearEnemyModule _nearEnemyModule;

        void EnsureInit(Transform& gun, RoutineManager& routineManager);
        void SwitchFireActive();
        void StartFire();
        void StopFire();

        bool IsFireActive() const { return _isFireActive; }
        /// The books of the current period of firing, or null before the first.
        const ShootModule* Firing() const { return _firing.get(); }
        const Target& CurrentTarget() const { return _currentTarget; }
        const Targets& DetectedTargets() const { return _detectedTargets; }
        const std::optional<Targets>& NearTargets() const { return _nearTargets; }

        /// The fire step of one frame.
        void Fire();
        HoldableCharacter* RayFromGun() const;
        static void AddSafe(Targets& list, Target record);
        static void AddRangeSafe(Targets& list, const Targets& records);
        bool TryGetCurrentTargetFromDetectedEnemies(const HoldableCharacter& character, Target& record);
        void TryRefreshNearTargets();
        void AddShotTimeToCurrentEnemy();
        void AddMoneyCollectingTimeToNearEnemies() const;
        void DecreaseTimeFromDetectedEnemies() const;

    private:
        bool _isFireActive = false;
        Ref<Transform> _gun;
        RoutineManager* _routineManager = nullptr;
        RoutineManager::Routine _fireRoutine;
        std::shared_ptr<ShootModule> _firing;
        Target _currentTarget;
        Targets _detectedTargets;
        std::optional<Targets> _nearTargets;
    };

    /// Tilts the gun up and down with the vertical swipe, against a pull back to its rest.
    struct VerticalRotationModule {
        VARKEL_RECORD(VerticalRotationModule);

        Ref<Transform> rotationTarget;
        Ref<Transform> initialRotation;
        float returnInitialRotationDuration = 0.3f;
        /// Per second.
        float rotationResistanceFactor = 2;
        float rotationFactor = 4;
        Ref<Transform> minAngleTarget;
        Ref<Transform> maxAngleTarget;

        void EnsureInit(RoutineManager& routineManager, Controls& controls);
        void SetEnableInputRotation(bool on);
        void StartInputRotation();
        void StopInputRotation();
        void ReturnToInitialRotation();
        void StopRotation();
        void RotateByInput() const;
        void RotateToInitial(float progress) const;
        float Input() const;
        bool IsInputRotationEnabled() const { return _isInputRotationEnabled; }

    private:
        RoutineManager::Routine _rotationRoutine;
        bool _isInputRotationEnabled = false;
        Ref<Controls> _controls;
        RoutineManager* _routineManager = nullptr;
    };

    /// Effect at the weapon when the gun phase shows.
    ReusableReference onGunPhaseActivatedEffect;
    /// The mode key may also switch back from the gun to the pile.
    bool isReverseModeSwitchEnabled = false;
    ShootModule shootModule;
    VerticalRotationModule rotationModule;

    MoneyGunWeapon() : MoneyStackingWeapon("MoneyGun") {}

    void Init(HandCharacter& hand) override;
    void Finish(AfterExit afterExit) override;

    void SwitchModeInput();
    void SwitchMode();
    void ActivateHoldingGunState();
    void ActivateStackMoneyState();

private:
    void OnDestroy() override;

    RoutineManager::Routine _keysRoutine;
};

}  // namespace Varkel::Kolvark
