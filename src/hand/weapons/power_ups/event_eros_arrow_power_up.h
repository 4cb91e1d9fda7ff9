#pragma once

#include <vector>

#include "core/effects/reusable_reference.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"

namespace Varkel {
class SkinnedMeshRenderer;
}

namespace Varkel::Kolvark {

class SecondHandSkinManager;

/// A bow: holding the finger draws it, lifting it at full draw shoots, and the character the arrow strikes grows
/// wings and floats away.
class EventErosArrowPowerUp : public BaseWeaponPowerUp {
    VARKEL_TYPE(EventErosArrowPowerUp, BaseWeaponPowerUp);

public:
    /// Its sound groups.
    static constexpr std::string_view bow_stretch_sound = "stretch";
    static constexpr std::string_view bow_shot_sound = "shot";
    static constexpr std::string_view ballon_sound = "balloon";
    /// Seconds after the shot by which an arrow that has struck nothing counts as a hit all the same.
    static constexpr float kMissSeconds = 2;

    /// On the arrow that flies.
    class ArrowBehavior : public Behaviour {
        VARKEL_TYPE(ArrowBehavior, Behaviour);

    public:
        bool collided = false;

        ArrowBehavior& Init(EventErosArrowPowerUp& owner);
        void Shoot();
        EventErosArrowPowerUp* Owner() const { return _owner.Get(); }

    private:
        void OnTriggerEnter(Collider& other) override;

        Ref<EventErosArrowPowerUp> _owner;
    };

    /// The bow.
    Ref<Transform> weapon;
    /// Seconds of drawing to full draw.
    float stretchTime = 1;
    Ref<Transform> noTensionTransform, maxTensionTransform;
    /// Draws the string.
    Ref<SecondHandSkinManager> arrowHand;
    /// Shown on the bow until the shot.
    Ref<Transform> arrow;
    /// Their first blend shape shows the draw.
    std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;
    /// Hidden until the shot.
    Ref<Transform> projectile;
    Ref<SceneObject> wingsPrefab;
    /// Places the bow.
    SecondHandModule secondHandModule;
    /// Optional.
    Ref<AReusableItem> vibration;
    ReusableReference arrowOnHitEffect;

    EventErosArrowPowerUp() : BaseWeaponPowerUp("EventErosArrowPowerUp") {}

    Transform& WeaponTr() const override { return *weapon; }

    bool HasStrechedAllTheWay() const { return _hasStrechedAllTheWay; }
    bool HasShot() const { return _hasShot; }
    /// Seconds of draw.
    float StretchProgress() const { return _stretchProgress; }
    /// The arrow has reached the character, or the time for it has passed.
    void ArrowHit(ArrowBehavior& arrow);

private:
    void BeginUse() override;
    void OnDestroy() override;
    void RiseEnd() override;
    void AimAtCharacter() const;
    void FUpdate();
    void Draw();
    void Shoot();
    void GushOutHeart(SkinnedMeshRenderer* wings);
    void FloatAway();
    void RestoreHand(float seconds);
    void PlayVibration();
    void StopVibration();
    void SetBowAnimationProgress(float t) const;

    float _stretchProgress = 0;
    /// The finger that was down when the power-up began has not been lifted yet.
    bool _pressedLastFrame = true;
    bool _hasStrechedAllTheWay = false;
    bool _hasShot = false;
    bool _vibrationPlaying = false;
    Ref<Transform> characterChest;
    RoutineManager::Routine fUpdate, gushOutHeart;
};

}  // namespace Varkel::Kolvark
