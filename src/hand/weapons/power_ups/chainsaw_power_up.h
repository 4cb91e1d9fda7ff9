#pragma once

#include "core/animation/animation_owners.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"

namespace Varkel::Kolvark {

/// Holds the character by the hip and the head, and saws it in two along a line while the finger is down.
class ChainsawPowerUp : public BaseWeaponPowerUp, public IAnimatorOwner {
    VARKEL_TYPE(ChainsawPowerUp, BaseWeaponPowerUp);

public:
    struct AnimationModule {
        VARKEL_RECORD(AnimationModule);

        Ref<Animator> animator;
    };

    Ref<Transform> weapon;
    AnimationModule animation;
    /// Its `startPos` is where the cut begins.
    SecondHandModule secondHandModule;
    /// Where the hip is held.
    Ref<Transform> hipPosition;
    /// Where the cut ends, in the module's frame.
    Vector3 movementEnd = kZero;
    /// Seconds of pressing for the whole cut.
    float cutDuration = 2.5f;
    Ref<AReusableItem> chainsawEffect;
    /// The effect runs while the cut's progress lies between these.
    float effectEndProgress = 0.75f;
    float effectStartProgress = 0.2f;

    ChainsawPowerUp() : BaseWeaponPowerUp("ChainsawPowerUp") {}

    Transform& WeaponTr() const override { return *weapon; }
    Animator* GetAnimator() override;

    /// From 0 to 1.
    float Progress() const { return _cumulativeTime / cutDuration; }
    bool EffectEnabled() const { return _effectEnabled; }

private:
    void BeginUse() override;
    /// Once the level is given back the saw has nothing left to watch: its update would take the dead victim for a lost
    /// one and start a second ending.
    void OnFinishDirect() override { StopRoutines(); }
    void OnDestroy() override { StopRoutines(); }
    void StopRoutines() {
        _updateRoutine.Stop();
        _hipRoutine.Stop();
    }
    void RiseEnd() override;
    void UpdateHip(float progress);
    void NUpdate();
    void Saw();
    void Cut();
    void SetEffectEnabled(bool enabled);
    void GiveUp();

    RoutineManager::Routine _updateRoutine, _hipRoutine;
    /// The hip is carried to a place of its own while the hand holds the head, which stretches the figure on purpose.
    Ref<HoldableCharacter> _stretched;
    float _cumulativeTime = 0;
    Pose _hipStartPose;
    bool _riseEnd = false;
    bool _inputReleased = false;
    bool _effectEnabled = false;
};

}  // namespace Varkel::Kolvark
