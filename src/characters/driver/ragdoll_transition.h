#pragma once

#include <vector>

#include "core/scheduling/routine_manager.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Animator;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Switches a plain rig of bodies, without a puppet, between limp and animated.
class RagdollTransition : public Behaviour {
    VARKEL_TYPE(RagdollTransition, Behaviour);

    Ref<Animator> animator;

    /// Going back to the animation first blends, over `transitionTime` seconds, into the pose it went limp from.
    void SetRagdollEnabled(bool enabled, float transitionTime);
    void SetKinematic(bool kinematic);
    void SetAnimatorWeight(float weight);
    /// Animated and limp by turns, for ever.
    void TestRoutine();

    static Pose Lerp(const Pose& p1, const Pose& p2, float t);

private:
    /// The bones' poses as seen from their mean.
    struct BonePositions {
        std::vector<Pose> RelativePoses;
        Pose Center;

        void StorePositions(const RagdollTransition& rig);
    };

    void OnCreate() override;
    void OnFrame() override;
    void Blend(float progress);
    void ResumeAnimation();

    std::vector<Ref<Rigidbody>> _bones;
    RoutineManager _routineManager;
    BonePositions _bonePositions;
    BonePositions _startBonePositions;
};

}  // namespace Varkel::Kolvark
