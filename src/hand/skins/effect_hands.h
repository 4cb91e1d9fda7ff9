#pragma once

// The features that put effects on whoever the hand holds.

#include <array>
#include <vector>

#include "core/effects/reusable_reference.h"
#include "hand/skins/base_hand_feature.h"

namespace Varkel::Kolvark {

/// Pooled effects that run for as long as a grip lasts.
class GripEffects {
public:
    /// Head, left arm, right arm, hip, left leg, right leg.
    using Parts = std::array<bool, 6>;

    /// Null when `effect` has no template.
    AReusableItem* Spawn(ReusableReference& effect, Vector3 position, Transform* parent);
    /// One copy on each chosen part of a character, or only on the one that is held.
    void Cover(ReusableReference& effect, Holdable& holdable, bool onlyHeldPart, const Parts& parts);
    void StopAll();

    bool IsEmpty() const { return _spawns.empty(); }

private:
    /// Each remembers its own spawn, and leaves it alone once the pool has handed it to somebody else.
    std::vector<ReusableReference> _spawns;
};

/// Base of the features whose effects end with the grip, or with the skin.
class GripEffectHand : public TrailHandFeature {
    VARKEL_TYPE(GripEffectHand, TrailHandFeature);

    void ObjectReleased(Holdable& /*holdable*/) override { _effects.StopAll(); }

protected:
    void OnDestroy() override { _effects.StopAll(); }

    GripEffects _effects;
};

/// Infests a held character.
class ZombieHand : public GripEffectHand {
    VARKEL_TYPE(ZombieHand, GripEffectHand);

    bool onlyPlagueHoldedLimb = false;
    bool plagueHead = true, plagueLeftArm = true, plagueRightArm = true, plagueHip = true, plagueLeftLeg = true,
         plagueRightLeg = true;
    ReusableReference onHoldPlagueEffect;

    void ObjectHolded(Holdable& holdable) override;
};

/// Flares up on whatever it grabs, and sets a character alight.
class GhostRiderHand : public GripEffectHand {
    VARKEL_TYPE(GhostRiderHand, GripEffectHand);

    bool onlyIgniteHoldedLimb = false;
    bool igniteHead = true, igniteLeftArm = true, igniteRightArm = true, igniteHip = true, igniteLeftLeg = true,
         igniteRightLeg = true;
    ReusableReference onHoldCombustionEffect;
    ReusableReference onHoldFireEffect;

    void ObjectHolded(Holdable& holdable) override;
};

/// Lets a swarm loose round a held character's head.
class MummyHand : public TrailHandFeature {
    VARKEL_TYPE(MummyHand, TrailHandFeature);

    Ref<ParticleSystem> bugEffect;

    void ObjectHolded(Holdable& holdable) override;
    void ObjectReleased(Holdable& /*holdable*/) override { RemoveSwarm(); }

private:
    void OnDestroy() override { RemoveSwarm(); }
    void RemoveSwarm();

    Ref<ParticleSystem> currentBug;
};

/// Hexes a held character, whose eyes pop.
class EvilEyesHand : public TrailHandFeature {
    VARKEL_TYPE(EvilEyesHand, TrailHandFeature);

    /// Spawned under the head, at their offsets. They end by themselves.
    ReusableReference onHoldSigilEffect;
    Vector3 sigilOffset = kZero;
    ReusableReference onHoldDazeEffect;
    Vector3 dazeOffset = kZero;
    Pose headHoldPoseOverride;
    int animPriority = 0;

    void ObjectHolded(Holdable& holdable) override;
    void ObjectReleased(Holdable& holdable) override;
};

}  // namespace Varkel::Kolvark
