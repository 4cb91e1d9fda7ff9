#pragma once

#include <vector>

#include "characters/character/holdable_character.h"
#include "fatalities/props/station_prop.h"
#include "minigame/fatality_end_sequence.h"
#include "platform/animation/animator_id.h"
#include "platform/base/ordered_map.h"
#include "platform/physics3d/physics.h"

namespace Varkel {
class AReusableItem;
class Animator;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableInfluencer;

/// A skunk that wanders about and runs from the hand. Carried, its smell poisons the living near it; the first who
/// has breathed enough dies, and the skunk is dropped and sleeps for the rest of the level.
class Skunk : public StationProp {
    VARKEL_TYPE(Skunk, StationProp);

public:
    /// Its wandering.
    struct AIModule {
        VARKEL_RECORD(AIModule);

        enum class SkunkStates { Walk, Wait, Run };

        Ref<Rigidbody> body;
        /// Units a second, degrees a second, and the length of one walk.
        float moveSpeed = 0, angularMoveSpeed = 0, step = 0;
        float runMoveSpeedMultiplier = 1;
        /// The chance of walking rather than waiting, at each change.
        float walkingRatio = 0.5f;
        float maxWalkTime = 0, minWalkTime = 0, maxWaitTime = 0, minWaitTime = 0;
        SkunkStates state = SkunkStates::Wait;

        void Init(Skunk& owner);
        void SetActive(bool enabled);
        bool Enabled() const { return _enabled; }
        /// Once a physics step while enabled.
        void Update();
        void EscapeModeActive(bool active);
        /// The next walk target; false when no way is walkable.
        bool FindWalkablePoint();
        Vector3 TargetPosition() const { return _targetPosition; }

    private:
        void ChangeMode();
        void Walk(float speed);

        Ref<Skunk> _skunk;
        std::vector<Vector3> _walkableDirections;
        Vector3 _targetPosition = kZero;
        Quaternion _targetRotation = kIdentity;
        float _currentStateStartTime = 0;
        float _currentStateTotalTime = 0;
        bool _enabled = false;
        std::optional<RaycastHit> hit;
    };

    using AnimationModule = PropAnimationModule;

    /// The smell's reach: its characters may be poisoned.
    Ref<HoldableInfluencer> holdableInfluencer;
    FatalityEndSequence endSequence;
    AIModule AI;
    AnimationModule animationModule;
    /// The smell while carried.
    Ref<AReusableItem> skunkEffect;
    float idleRunAwayDistance = 0;
    /// Seconds of smell that kill.
    float killTime = 0;
    /// How near its head a character must hold to the skunk for the smell to count.
    float poisoningDistance = 0;
    /// Of a victim that lives through the poison.
    float stunAfterApply = 2;

    Skunk() : StationProp("Skunk", 5) {}

    HoldableCharacter* Character() const override { return _chr.Get(); }
    bool IsSleeping() const { return _isSleeping; }
    /// Seconds of smell breathed, by whoever has been near it while it was carried.
    float PoisoningTime(HoldableCharacter& character) const;

    bool CanBeHolded() const override { return !_isSleeping; }
    void Holded(HandCharacter& hand) override;
    void Released() override;

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate();
    void Poison();
    void Kill(HoldableCharacter& victim);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<HoldableCharacter> _chr;
    OrderedMap<Ref<HoldableCharacter>, float> _poisoningTimes;
    Ref<HandCharacter> _hand;
    bool _isSleeping = false;
    float lastUpdateTime = 0;
};

}  // namespace Varkel::Kolvark
