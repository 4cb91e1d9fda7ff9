#pragma once

#include "control/camera/camera_shake_effect.h"
#include "core/containers/pool.h"
#include "fatalities/modules/rigidbody_dragger.h"
#include "fatalities/single_character_fatality.h"

namespace Varkel {
class ReusableGroup;
}

namespace Varkel::Kolvark {

/// A two-lane road with endless traffic. The hand dangles the character over it, steered from side to side, and each
/// car that hits it counts; after enough hits the character is dropped, hurt. Cars are harmless at first.
class Highway : public SingleCharacterFatality {
    VARKEL_TYPE(Highway, SingleCharacterFatality);

public:
    /// When the cars of a lane come, in seconds.
    struct SpawnMechanics {
        VARKEL_RECORD(SpawnMechanics);
        float firstSpawnDelay = 0, firstSpawnDelayDeviation = 0;
        float delayBetweenSpawns = 0, delayBetweenSpawnsDeviation = 0;

        /// Throws an `ArgumentError` for values that make no sense.
        void Check() const;
        /// Whether a car is due, by a delay drawn anew at each call; the lane's timer keeps what is left over.
        bool Due(float& timer) const;
    };

    /// Distance a car goes in a physics step, not a second.
    struct CarMechanics {
        VARKEL_RECORD(CarMechanics);
        float carBaseSpeed = 0, carBaseSpeedDeviation = 0;

        void Check() const;
        /// Moves a car's body along its forward by one step.
        void Drive(Rigidbody& body) const;
    };

    struct MovementManager {
        VARKEL_RECORD(MovementManager);
        /// The middle of the hand's line, in the station's space, its height above that and its half width.
        Vector3 bottomPoint = kZero;
        float handHeight = 0;
        float movementRange = 0;
        float leftRightSpeed = 0;
        float leftRightAccel = 0;
        RigidbodyDragger dragger;

        float CurrentDistance() const { return _currentDistance; }

    private:
        friend Highway;
        float _currentHeight = 0, _currentDistance = 0, _desiredDistance = 0;
    };

    /// A car of the traffic, which counts a hit on the station's character.
    class Car : public Behaviour {
        VARKEL_TYPE(Car, Behaviour);

    public:
        CarMechanics Mechanics;
        Ref<Highway> highway;
        Ref<Rigidbody> body;
        Ref<Collider> col;

        bool Active() const;
        void SetActive(bool active);

    private:
        void OnCreate() override;
        void OnPhysicsStep() override;
        void OnCollisionEnter(const Collision& collision) override;
    };

    Ref<Transform> leftLaneStart, rightLaneStart;
    SpawnMechanics leftLaneSpawnMechanics, rightLaneSpawnMechanics;
    std::vector<Pool<Rigidbody>> leftLaneCars, rightLaneCars;
    CarMechanics carMechanics;
    int hitCountToKill = 0;
    Ref<ReusableGroup> onHitEffects;
    Ref<AReusableItem> swipeEffect;
    CameraShakeEffect bangShake;
    /// Seconds from the finish until the cars are harmless again, and from the start until they are armed.
    float finishCooldown = 0.5f;
    float initialCooldown = 1.5f;
    /// Seconds of stun for a character that survives.
    float stunAfterApply = 2;
    MovementManager movementManager;

    Highway() : SingleCharacterFatality("Highway") {}

    bool InputsReady() const { return _inputsReady; }
    int RemainingHits() const { return _remainingHits; }
    /// A car hit the character at `contact`; counted in the next step.
    void SignalCollision(Vector3 contact);

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return _remainingHits <= 0; }
    void FinishFatality() override;

    void SpawnCars(float step);
    void SpawnLane(const SpawnMechanics& mechanics, std::vector<Pool<Rigidbody>>& cars, Transform& start, float& timer);
    void Move();

    struct CollisionData {
        bool consumed = true;
        Vector3 contact = kZero;
    };

    int _remainingHits = 0;
    bool _inputsReady = false;
    std::vector<Ref<Car>> _cars;
    float _startTime = 0;
    bool _active = false;
    float _leftLaneTimer = 0, _rightLaneTimer = 0;
    CollisionData _collision;
};

}  // namespace Varkel::Kolvark
