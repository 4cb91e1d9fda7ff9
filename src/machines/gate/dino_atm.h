#pragma once

#include "control/camera/camera_shake_effect.h"
#include "fatalities/modules/finer_physics_step.h"
#include "fatalities/station.h"
#include "fatalities/stations/dino.h"
#include "machines/gate/atm.h"
#include "minigame/mini_game_helper.h"

namespace Varkel::Kolvark {

/// Behind a cash machine: once the hand has paid, the figure that stands ready is held up by the head, and a dinosaur
/// comes up from below and bites. It works once.
class DinoATM : public Station {
    VARKEL_TYPE(DinoATM, Station);

public:
    using DinoModule = Dino::DinoModule;
    using AnimationModule = Dino::AnimationModule;
    using HoldModule = Dino::HoldModule;
    using TreeModule = Dino::TreeModule;

    /// Optional: the helper on its own object when not set.
    Ref<MiniGameHelper> miniGame;
    Ref<ATM> atm;
    float curtainCloseWaitTimeForEnd = 1;
    DinoModule attackModule;
    AnimationModule animationModule;
    HoldModule holdModule;
    TreeModule treeModule;
    /// The figure that stands ready in the machine.
    Ref<HoldableCharacter> _chr;
    /// Not read.
    Ref<Transform> handAtmPos;
    /// The way in for the hand: the machine's own trigger.
    Ref<Collider> atmCollider;
    CameraShakeEffect shakeEffect;
    /// Counted in physics steps of frames, so it comes sooner at a higher frame rate.
    float dinoAttackTime = 1;

    DinoATM() : Station("Dino") {}

    bool IsSpent() const override { return _gate.Flag(); }
    const AtmGate& Gate() const { return _gate; }
    int AttackCount() const { return _attackCount; }
    bool IsDinoStart() const { return isDinoStart; }

private:
    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void FUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
    void Attack();
    void Attach();
    void SpawnSkeleton();
    void FinishAttack();
    void FinishGame();

    AtmGate _gate;
    FinerPhysicsStep _step;
    int _attackCount = 0;
    bool isDinoStart = false;
    float time = 0;
    float _currentShake = 0;
    Ref<Transform> _baseCharacterTarget;
};

}  // namespace Varkel::Kolvark
