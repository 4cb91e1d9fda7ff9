#pragma once

#include "core/effects/reusable_reference.h"
#include "core/scheduling/routine_manager.h"
#include "fatalities/single_character_fatality.h"
#include "platform/animation/animator_id.h"
#include "platform/math/animation_curve.h"

namespace Varkel {
class Animator;
}

namespace Varkel::Kolvark::Golf {

/// The hand takes the character by the head to a tee and lets it go; taps swing a club that drives it into the
/// ground, and one more shoots its head off toward the flag. It works once.
class Golf : public SingleCharacterFatality {
    VARKEL_TYPE(Golf, SingleCharacterFatality);

public:
    enum class GolfFatalityState {
        NotStarted,
        MoveHeadToFirstTarget,
        BuryWithHit,
        WaitingForShot,
        ShotToGoal,
        Finished
    };

    struct HeadMovementModule {
        VARKEL_RECORD(HeadMovementModule);
        /// The tee, how deep the character ends up, and where its head flies.
        Ref<Transform> headFirstTargetPos, headBurriedPos, headSecondTargetPos;
        /// Units a second of the hand's flight to the tee.
        float pullSpeed = 0;
        /// The head's rise along its flight, by the share of it flown.
        AnimationCurve _headShootYCurve;
        float shootHeadDuration = 0;
    };

    int totalHitCount = 5;
    Ref<Collider> weaponCollider;
    float stunAfterApply = 2;
    Ref<Transform> weapon;
    Ref<Transform> handPos;
    /// Height of the head's flight at the top of `_headShootYCurve`.
    float riseAmount = 5;
    ReusableReference onHitEffects;
    Ref<AReusableItem> tapTapEffect;
    Ref<AReusableItem> vibration;
    Ref<Animator> weaponAnimator;
    AnimatorId weaponHitAnim, weaponShootAnim;
    HeadMovementModule _headMovementModule;

    Golf() : SingleCharacterFatality("Golf") {}

    GolfFatalityState State() const { return _currentState; }
    int HitCount() const { return _hitCounter; }
    bool IsSpent() const override { return _isFinished; }
    /// Sets the character up at the tee and moves the scene on: called twice after the hand has let go, and once
    /// after the shot.
    void NewMethod();
    /// Share of the head's flight so far.
    float ShootProgress() const;

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void StartFatality() override;
    void DuringFatality() override {}
    bool FinishCondition() override { return _isFinished; }
    void FinishFatality() override;

    void MoveHandToFirstTarget(std::function<void()> onFinish);
    void HandMovedFirstTarget();
    void StartHitSequence();
    void ActivateNextState();
    void SetState(GolfFatalityState state);
    void OnTap();
    void OnHit(Vector3 position);
    void RemoveCollision();
    void CutHead();
    void ShootHead();
    void FlyHead();

    GolfFatalityState _currentState = GolfFatalityState::NotStarted;
    bool _isFinished = false;
    int _tapCounter = 0, _hitCounter = 0;
    bool _previousInput = false;
    bool _isHitForBurryActive = false, _isHitForShootActive = false, _isTapActive = false;
    bool _isHeadMovementActive = false, _isMoveHeadToFirstTargetPosActive = false,
         _isMoveHeadToSecondTargetPosActive = false;
    bool _isHeadTargetPosUpdated = false, _isHoldHeadActive = false;
    float _shootStartTime = 0;
    bool _isCollisionRemoved = false;
    bool _updating = true;
    Vector3 _headStart = kZero;
};

}  // namespace Varkel::Kolvark::Golf
