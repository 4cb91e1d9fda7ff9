#pragma once

#include <vector>

#include "core/animation/animation_state.h"
#include "core/effects/reusable_reference.h"
#include "level/runtime/base_component.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class AAnimation;

/// A pickup: it idles until a body touches its trigger, then scores a point, fires output 0 and hides.
class CollectableBehaviour : public Behaviour, public ILogicComponent, public IComponentExtension {
    VARKEL_TYPE(CollectableBehaviour, Behaviour);

public:
    /// Carries the pickup's transform.
    enum Output { kCollected };

    int type = 0;  ///< Only type 0 counts toward the level's score.
    Ref<AAnimation> animation;
    Ref<Collider2D> collider;  ///< Used in preference to `collider3D`.
    Ref<Collider> collider3D;
    int appearAnimation = -1;  ///< Negative for none, as with the next.
    int collectedAnimation = -1;
    std::vector<int> cycleAnimations;          ///< Played at random while it idles.
    std::vector<float> cycleAnimationWeights;  ///< A missing one is 1.
    LayerMask layerMask = kAllLayers;          ///< Of the bodies that collect it.
    ReusableReference takeEffect;
    float availableScore = 1;       ///< Its share of the level's total score.
    float randomSpeedDelta = 0.3f;  ///< Idle animations play up to this much faster or slower.

    void Start(const BaseComponent::InitArgs& args) override;
    Value HandleInput(ILogicComponent*, int, const Value&) override { return {}; }
    LogicConnections* Connections() override { return &_connections; }

    bool ColliderEnabled() const;
    void SetColliderEnabled(bool enabled);

    /// Whether the body that the collider is attached to takes part in the physics; false without one.
    bool Simulated() const;
    void SetSimulated(bool simulated);

    /// Null for a negative id and without an animation player.
    AnimationState* PlayAnimation(int animationId, bool loop);
    float GetCycleAnimationWeight(int index) const;

    /// Gives an animation a random speed.
    void ApplyRandom(AnimationState* state) const;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void Touch(const Component* body);
    void Collected();
    void PlayIdleAnimation();

    LogicConnections _connections;
    Ref<LevelPlayer> _player;
    ComponentMap _components;
    bool _collected = false;
    AnimationStateSafe _animationState;
};

}  // namespace Varkel
