#pragma once

#include "characters/character/holdable_character.h"
#include "core/effects/reusable_reference.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "hand/weapons/power_ups/event_steps.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class Animator;
}

namespace Varkel::Kolvark {

class SecondHandSkinManager;

/// She loves me, she loves me not: each tap plucks a petal off a flower held to the character's face, and after the
/// last a bush with an admirer in it comes for the character.
class EventLoveOrLoveNotPowerUp : public BaseWeaponPowerUp {
    VARKEL_TYPE(EventLoveOrLoveNotPowerUp, BaseWeaponPowerUp);

public:
    /// Where the hand waits while it is away, and comes back.
    Ref<Transform> weapon;
    Ref<Transform> flowerTransform;
    /// The character faces it, and the petals' effects come from it.
    Ref<Transform> flowerReceptacle;
    Ref<Animator> flowerAnimator;
    /// An integer parameter of `flowerAnimator`: the petals plucked.
    AnimatorId flowerAnimatorStateTrigger{"State"};
    int tapCount = 5;
    /// Seconds from one tap to the next that counts.
    float tapCooldown = 1;
    Ref<SceneObject> bushPrefab;
    /// Seconds from the last tap to the bush, and from the bush to the end.
    float bushSpawnDelay = 1;
    Ref<SecondHandSkinManager> flowerHand, pluckHand;
    Ref<Transform> pluchHandMoveToOnClick;
    ReusableReference loveEffect, loveNotEffect, bushSpawnEffect, bushMakeLoveEffect;

    EventLoveOrLoveNotPowerUp() : BaseWeaponPowerUp("EventLoveOrLoveNotPowerUp") {}

    Transform& WeaponTr() const override { return *weapon; }

    int TapsSoFar() const { return _tapsSoFar; }
    SceneObject* Bush() const { return _bushInstance.Get(); }
    HoldableCharacter* BushWoman() const { return _bushWoman.Get(); }

private:
    void BeginUse() override;
    void OnDestroy() override { fUpdate.Stop(); }
    void RiseEnd() override;
    void FUpdate();
    void Tap();
    void SpawnEffects(int tap);
    void SpawnBushAfter(float delay);
    void KillCharacterAfter(float delay);

    int _tapsSoFar = 0;
    SceneTaps _taps;
    Ref<SceneObject> _bushInstance;
    Ref<HoldableCharacter> _bushWoman;
    Ref<Transform> characterChest;
    RoutineManager::Routine fUpdate;
};

}  // namespace Varkel::Kolvark
