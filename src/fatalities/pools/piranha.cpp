#include "fatalities/pools/piranha.h"

#include "fatalities/pools/pirana_mini_game.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Piranha, speed, range, jumpTime, canMove);

namespace {

const AnimatorId kJump("Jump");
/// A fish has arrived when it is as far from the middle of the world as its goal is, give or take this much.
constexpr float kArrival = 1;

}  // namespace

void Piranha::OnCreate() {
    for (SkinnedMeshRenderer* mesh : GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        meshes.emplace_back(mesh);
    }
    rb = GetComponent<Rigidbody>();
    animator = GetComponentInChildren<Animator>(Inactive::Include);
    AtEndOfFrame([this] {
        startPos = goalPos = GetTransform().Position();
        miniGame = GetComponentInParent<PiranaMiniGame>();
    });
}

Animator* Piranha::GetAnimator() const {
    return animator.Get();
}

void Piranha::ShowMeshes(bool shown) {
    for (const Ref<SkinnedMeshRenderer>& mesh : meshes) mesh->SetEnabled(shown);
}

void Piranha::OnFrame() {
    if (canMove) {
        Transform& transform = GetTransform();
        const Vector3 position = transform.Position();
        goalPos.y = position.y;
        // Distances from the world's origin are compared, not the distance to the goal: a fish may turn early.
        const float goal = Length(goalPos), here = Length(position);
        if (goal <= here + kArrival && goal >= here - kArrival) {
            ChooseGoal(position);
            transform.LookAt(goalPos);
        } else {
            transform.SetPosition(MoveTowards(position, goalPos, speed * Time::Delta()));
        }
    }
    if (tempJumpTime > 0) tempJumpTime -= Time::Delta();
}

void Piranha::ChooseGoal(Vector3 position) {
    if (miniGame && miniGame->IsEating()) {
        if (tempJumpTime <= 0 && animator) {
            animator->SetTrigger(kJump);
            tempJumpTime = jumpTime;
        }
        goalPos = {startPos.x, position.y, startPos.z};
    } else {
        goalPos = {startPos.x + Random().Range(-range, range), position.y, startPos.z + Random().Range(-range, range)};
    }
}

void Piranha::OnTriggerEnter(Collider& other) {
    if (other.GetSceneObject().Tag() == "Ground") ShowMeshes(true);
}

}  // namespace Varkel::Kolvark
