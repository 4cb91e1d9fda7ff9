#pragma once

#include <vector>

#include "control/camera/camera_shake_effect.h"
#include "fatalities/modules/finer_physics_step.h"
#include "fatalities/modules/rigidbody_dragger.h"
#include "fatalities/station.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class AReusableItem;
class Animator;
}  // namespace Varkel

namespace Varkel::Kolvark {

class Tree;

/// The character's head is held up in the air, shaking; one tap makes a dinosaur rise from below, snatch the head in
/// its jaws and leave a skeleton behind. It then waits for the next one.
class Dino : public Station {
    VARKEL_TYPE(Dino, Station);

public:
    struct DinoModule {
        VARKEL_RECORD(DinoModule);

        Ref<SceneObject> dino;
        /// Gives the skeleton its pose.
        Ref<Transform> skeleton;
        Ref<Transform> dinoMouth;
        Ref<AReusableItem> vibration;
        /// How far below the head the dinosaur starts.
        float descentHeight = 10;
        /// Seconds after the tap.
        float attackTime = 1.6f;
        float skeletonSpawnTime = 0.7f;
        float attachTime = 0.45f;
        /// The physics step during the attack; 0 halves it.
        float gameDeltaTime = 0.007f;
        float muscleDamper = 100;
    };

    struct AnimationModule {
        VARKEL_RECORD(AnimationModule);

        Ref<Animator> animator;
        std::vector<AnimatorId> attacks;
    };

    struct HoldModule {
        VARKEL_RECORD(HoldModule);

        Ref<Transform> headPos;
        RigidbodyDragger headDragger;
        float shakeMagnitude = 0.3f;
        float shakeTime = 0.5f;
    };

    struct TreeModule {
        VARKEL_RECORD(TreeModule);

        std::vector<Ref<Tree>> trees;
    };

    DinoModule attackModule;
    AnimationModule animationModule;
    HoldModule holdModule;
    TreeModule treeModule;
    CameraShakeEffect shakeEffect;

    Dino() : Station("Dino") {}

    int AttackCount() const { return _attackCount; }
    float HeadShake() const { return _currentShake; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void FUpdate() override;
    void OnDestroy() override;
    void Attack();
    void Bite();
    void SpawnSkeleton();
    void FinishAttack();

    int _attackCount = 0;
    bool _lastInput = false;
    /// An attack runs the physics at the dinosaur's own step.
    FinerPhysicsStep _step;
    float _currentShake = 0;
    Ref<Transform> _savedHeadPos;
};

}  // namespace Varkel::Kolvark
