#pragma once

#include <vector>

#include "fatalities/single_character_fatality.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class AReusableItem;
class Animator;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The character is set down on a dance floor and dances while a heavy roller comes down beside it; each tap sends the
/// roller at it in another way, the first touch flattens it, and after the last attack it dies. It works once.
class CylinderMiniGame : public SingleCharacterFatality {
    VARKEL_TYPE(CylinderMiniGame, SingleCharacterFatality);

public:
    /// The names of its sound groups: the roller lands, rolls, and swings at the character.
    static constexpr std::string_view dusme = "fall";
    static constexpr std::string_view yuvarlanma = "roll";
    static constexpr std::string_view woosh = "woosh";

    class Cylinder;

    struct HoldModule {
        VARKEL_RECORD(HoldModule);

        /// In the station's own space: where the hip is set down.
        Vector3 hipTargetPos = kZero;
        /// Seconds of the set-down.
        float holdTime = 1;
        float rotateTime = 0;
    };

    struct CylinderModule {
        VARKEL_RECORD(CylinderModule);

        /// The roller; it starts to act on what it touches once it is live.
        Ref<SceneObject> cylinderRef;
        float angularVelocityFactor = 0;
        /// Seconds from the roller's first touch of the character to its flattening.
        float crushDelay = 0.2f;
        /// Seconds from the start of the scene until the roller comes in.
        float cylinderMoveDelay = 0.5f;
        Ref<Cylinder> cylinder;
        Ref<Animator> animator;
        Ref<AReusableItem> tapEffect;
        Ref<AReusableItem> vibration;
        /// Its attacks, taken in turn.
        std::vector<AnimatorId> attackAnimations;
        /// Seconds that must pass between attacks, and from the last one to the end.
        float attackTime = 1;
        int attackCount = 2;

        int AttackIndex() const { return _attackIndex; }
        int CurrentAttackCount() const { return _currentAttackCount; }
        bool HasTapped() const { return _tapped; }
        /// The figure has been set down, and taps count from now on.
        bool HasStarted() const { return _started; }

    private:
        friend CylinderMiniGame;
        void Start(CylinderMiniGame& owner);
        void Step(CylinderMiniGame& owner, bool tapped);
        void Attack(CylinderMiniGame& owner);

        bool _started = false;
        int _attackIndex = 0;
        float _lastHitTime = 0;
        int _currentAttackCount = 0;
        float _prevTime = 0;
        float _thisTime = 0;
        bool _tapped = false;
    };

    /// Put on the roller once it is live: what it touches.
    class Cylinder : public Behaviour {
        VARKEL_TYPE(Cylinder, Behaviour);

    public:
        void Init(CylinderMiniGame& owner, AReusableItem* vibration);
        bool IsCollided() const { return _isCollided; }

    private:
        void OnCollisionEnter(const Collision& collision) override;

        Ref<CylinderMiniGame> miniGame;
        Ref<Animator> animator;
        Ref<AReusableItem> vibration;
        bool _isCollided = false;
        float _lastVibrationTime = 0;
    };

    CylinderModule cylinderModule;
    HoldModule holdModule;
    /// Where the hand comes back.
    Ref<Transform> afterHandPos;

    CylinderMiniGame() : SingleCharacterFatality("Cylinder", 0) {}

    bool IsSpent() const override { return _isFinished; }
    /// Plays the end sequence's cuts, without ending the scene; again each time it is asked.
    void StartEndSequence();
    /// The world point where the hip is set down.
    Vector3 HipTarget() const;

private:
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return _isFinished; }
    void FinishFatality() override;

    void SetDown();
    void Flatten();

    bool _isFinished = false;
};

}  // namespace Varkel::Kolvark
