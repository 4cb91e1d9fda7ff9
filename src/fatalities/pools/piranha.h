#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class Animator;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

class PiranaMiniGame;

/// One fish of a piranha pool. It swims about near where it was let in, and jumps while the pool is eating. A fish
/// that bites a character stays hidden until it is under water.
class Piranha : public Behaviour {
    VARKEL_TYPE(Piranha, Behaviour);

public:
    /// Units a second, and how far from its start it roams.
    float speed = 0;
    float range = 0;
    /// Seconds between two jumps.
    float jumpTime = 0;
    bool canMove = true;

    void ShowMeshes(bool shown);
    Animator* GetAnimator() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void ChooseGoal(Vector3 position);

    std::vector<Ref<SkinnedMeshRenderer>> meshes;
    Ref<Rigidbody> rb;
    Vector3 startPos = kZero;
    Vector3 goalPos = kZero;
    bool isMeat = false;
    Ref<PiranaMiniGame> miniGame;
    float tempJumpTime = 0;
    Ref<Animator> animator;
};

}  // namespace Varkel::Kolvark
