#pragma once

#include <vector>

#include "core/effects/reusable_reference.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "hand/weapons/power_ups/event_steps.h"

namespace Varkel::Kolvark {

class SecondHandSkinManager;

/// Each tap stacks a sheaf of wheat on the character's back, and after the last a cow comes down for it.
class EventCowPowerUp : public BaseWeaponPowerUp {
    VARKEL_TYPE(EventCowPowerUp, BaseWeaponPowerUp);

public:
    /// Where the hand waits while it is away, and comes back.
    Ref<Transform> weapon;
    int tapCount = 5;
    /// Seconds from one tap to the next that counts.
    float tapCooldown = 1;
    Ref<SceneObject> wheatPrefab;
    Ref<SceneObject> cowPrefab;
    /// Seconds from the last tap to the cow; twice that to the hand's return.
    float cowSpawnDelay = 1;
    Ref<Transform> wheatTransform;
    Ref<SecondHandSkinManager> hand;
    Ref<Transform> handMoveToOnClick;
    ReusableReference wheatFallingEffect, cowFallingEffect;

    EventCowPowerUp() : BaseWeaponPowerUp("EventCowPowerUp") {}

    Transform& WeaponTr() const override { return *weapon; }

    int TapsSoFar() const { return _tapsSoFar; }
    SceneObject* Cow() const { return _cowInstance.Get(); }

private:
    void BeginUse() override;
    void OnDestroy() override { fUpdate.Stop(); }
    void RiseEnd() override;
    void FUpdate();
    void Tap();
    void SpawnCowAfter(float delay);

    int _tapsSoFar = 0;
    SceneTaps _taps;
    std::vector<Ref<SceneObject>> _wheatInstances;
    Ref<Transform> _wheatParent;
    Ref<SceneObject> _cowInstance;
    Ref<Transform> characterChest;
    RoutineManager::Routine fUpdate;
};

}  // namespace Varkel::Kolvark
