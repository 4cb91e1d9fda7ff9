#pragma once

#include "core/effects/reusable_reference.h"
#include "level/runtime/base_component.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// A prop, beside a `Holdable`, that points out the level's impostor and flies at it when carried close.
class Radar : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(Radar, Behaviour);

    /// Moves in its parent's xy plane, by up to `redDotMaxDist` for a target `radarRange` away.
    Ref<Transform> redDot;
    Vector2 redDotMaxDist{0, 0};
    float radarRange = 0;
    /// It throws itself at a target less than this many degrees to the side and `radarThrowDistance` away.
    float throwFov = 0;
    float radarThrowDistance = 0;
    /// The impulse of the throw.
    float throwStrength = 0;
    ReusableReference onHitEffect;

    void Start(const BaseComponent::InitArgs& args) override;

    void EnableRadarFor(HoldableCharacter& target);
    void DisableRadar();
    /// Has the hand throw it at the target; nothing when it is not carried.
    void ReleaseRadar();

private:
    void OnCollisionEnter(const Collision& collision) override;
    void FUpdate();
    Vector3 ToTarget() const;

    Ref<HoldableCharacter> _character;
};

}  // namespace Varkel::Kolvark
