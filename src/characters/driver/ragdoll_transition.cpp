/*
 * Keeps the last animated pose of a set of bodies and, when the rig leaves the limp state, moves
 * the kinematic bones back into it before the animator takes over. Going limp stops any blend and
 * hands the bones to physics. Poses are held relative to the mean of the bones, so a blend ends
 * where the body now lies, not where it went limp. OnFrame drives the blend and disables the
 * component once no routine is left.
 */
#include "characters/driver/ragdoll_transition.h"

#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_DESCRIBE(RagdollTransition) {
    VARKEL_STORE(animator);
    VARKEL_METHODS(TestRoutine);
}

void RagdollTransition::BonePositions::StorePositions(const RagdollTransition& rig) {
    Center = {};
    // A running mean: the weights 1, 1/2 and 1/3 take positions 2, 4 and 9 to 2, 3 and 5. The
    // first weight of 1 discards the default Center, and the float counter keeps the quotient from
    // being an integer division.
    for (float count = 0; const Ref<Rigidbody>& bone : rig._bones) Center = Lerp(Center, bone->GetPose(), 1 / ++count);
    RelativePoses.clear();
    for (const Ref<Rigidbody>& bone : rig._bones) RelativePoses.push_back(Inverse(Center) * bone->GetPose());
}

Pose RagdollTransition::Lerp(const Pose& p1, const Pose& p2, float t) {
    return {LerpUnclamped(p1.position, p2.position, t), LerpUnclamped(p1.rotation, p2.rotation, t)};
}

void RagdollTransition::OnCreate() {
    for (Rigidbody* bone : GetComponentsInChildren<Rigidbody>()) _bones.push_back(bone);
    // Gives the first blend a target even if the animator has not been on by then.
    _bonePositions.StorePositions(*this);
}

void RagdollTransition::OnFrame() {
    _routineManager.Update();
    if (_routineManager.RoutineCount() == 0) SetEnabled(false);
}

void RagdollTransition::SetRagdollEnabled(bool enabled, float transitionTime) {
    // While the animator is off the stored pose stays as it was, so a limp or half-blended pose
    // does not become the target.
    if (animator->Enabled()) _bonePositions.StorePositions(*this);
    SetKinematic(!enabled);
    _routineManager.StopAllRoutines();
    SetEnabled(!enabled);
    if (enabled) {
        animator->SetEnabled(false);
        SetAnimatorWeight(0);
        return;
    }
    _startBonePositions.StorePositions(*this);
    _routineManager.DoRoutine([this](float progress) { Blend(progress); }, transitionTime,
                              [this](bool complete) {
                                  if (complete) ResumeAnimation();
                              });
}

void RagdollTransition::Blend(float progress) {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const Pose pose = _startBonePositions.Center *
                          Lerp(_startBonePositions.RelativePoses[i], _bonePositions.RelativePoses[i], progress);
        _bones[i]->MovePosition(pose.position);
        _bones[i]->MoveRotation(pose.rotation);
    }
}

void RagdollTransition::ResumeAnimation() {
    animator->SetEnabled(true);
    SetAnimatorWeight(1);
}

void RagdollTransition::SetKinematic(bool kinematic) {
    for (const Ref<Rigidbody>& bone : _bones) bone->SetKinematic(kinematic);
}

void RagdollTransition::SetAnimatorWeight(float weight) {
    animator->SetLayerWeight(0, weight);
}

void RagdollTransition::TestRoutine() {
    constexpr float kTurnSeconds = 4;
    SetRagdollEnabled(false, 0.5f);
    After(kTurnSeconds, [this] { SetRagdollEnabled(true, 0); });
    After(2 * kTurnSeconds, [this] { TestRoutine(); });
}

}  // namespace Varkel::Kolvark
