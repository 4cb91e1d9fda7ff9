#pragma once

#include <vector>

#include "core/effects/reusable_reference.h"
#include "fatalities/station.h"

namespace Varkel::Kolvark {

class Visibility;

/// A gas canister among boxes. It takes the character that the hand carries in, once it is on screen, pulls its head
/// to the canister, and there blows everything round it up. It works once.
class Explosive : public Station {
    VARKEL_TYPE(Explosive, Station);

public:
    Ref<Transform> gasCanister;
    /// Hidden at the blast.
    std::vector<Ref<SceneObject>> boxes;
    Ref<AReusableItem> vibration;
    ReusableReference onExplodeEffect;
    /// In the station's own space.
    Vector3 onExplodeEffectPos = kZero;
    Vector3 canisterCatchPosition = kZero;
    float distanceToPull = 0;
    /// How near the catch point the head must come.
    float distanceToKill = 0;
    /// The head's speed toward the catch point.
    float pullForce = 5;
    float explosionRadius = 5;
    float explosionForce = 5;
    float upwardsModifier = 3;
    /// Of a victim that lives through the hit.
    float stunAfterApply = 2;
    /// Whether the station is on screen.
    Ref<Visibility> visibility;

    Explosive() : Station("Explosive") {}

    bool IsSpent() const override { return _isExploded; }

private:
    void FUpdate() override;
    bool IsVisible() const;
    /// Whether the remembered character may be pulled: it is in the trigger, or the station took it out of the hand.
    bool MayPull();
    void Pull();
    void Kill();
    void Explosion();

    Ref<HoldableCharacter> _chr;
    bool _isExploded = false;
    bool _droppedHere = false;
};

}  // namespace Varkel::Kolvark
