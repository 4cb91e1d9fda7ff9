#pragma once

#include <utility>
#include <vector>

#include "core/effects/reusable_reference.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "platform/animation/animator_id.h"
#include "platform/math/geometry.h"

namespace Varkel {
class Animator;
}

namespace Varkel::Kolvark {

class CharacterCutter;
class HoldableCharacter;
class RunAwayFromMe;

/// A blade on the free hand. Whoever its edge touches is cut along the plane of the swing a moment later, the pieces
/// thrown apart, and dies. Enemies flee from the hand while it is carried.
class SlashWeapon : public BaseCarryWeapon {
    VARKEL_TYPE(SlashWeapon, BaseCarryWeapon);

public:
    /// Plays one state of a layer at the place that the blade has reached across its rectangle.
    struct AnimationBlend {
        VARKEL_RECORD(AnimationBlend);

        int layer = 0;
        AnimatorId animation;

        void Update(Animator& animator, float progress) const;
    };

    /// A body part to cut, and the character it belongs to.
    struct CutData {
        Ref<HoldableCharacter> chr;
        Ref<CharacterCutter> cutter;
        Ref<Rigidbody> piece;

        /// The character part that `collider` stands for, if it is one that carries a mesh.
        static bool TryCreateCutData(const Collider& collider, CutData& data);
    };

    /// One swing: a wind-up in which touched parts gather, the cut of them all, a short window in which new touches are
    /// cut at once, and the rest of the animation. What it has taken and counted it keeps for the blade's whole life.
    class AttackSequence {
    public:
        bool Active() const { return _active; }
        /// On the physics clock.
        float StartTime() const { return attackStartTime; }
        void Attack(SlashWeapon& weapon, const CutData& data);
        bool TryAdd(const CutData& data);
        void CutAll();
        void Cut(const Plane& plane, const CutData& data);
        /// Once a physics step; whether it still runs.
        bool Update();

        const std::vector<CutData>& Targets() const { return _triggerTarget; }

    private:
        int& SlashCount(const HoldableCharacter& character);

        Ref<SlashWeapon> _weapon;
        std::vector<CutData> _triggerTarget;
        float attackStartTime = 0;
        float animationDuration = 0;
        bool _active = false;
        bool _attacked = false;
        float _attackTime = 0;
        /// Kept by handle, so that a part that has gone is not mistaken for a new one in its place.
        std::vector<Ref<Rigidbody>> _attackedPieces;
        std::vector<std::pair<Ref<HoldableCharacter>, int>> _slashCounts;
    };

    /// In the frame of the collider copy's body.
    Vector3 localWeaponTip = kZero;
    Ref<Animator> animator;
    AnimatorId attackAnim;
    AnimationBlend bendManager;
    float hitImpulse = 20;
    /// The wind-up before the cut, and the time after it in which new touches are cut at once.
    float attackDelay = 0.2f;
    int maxPiecePerCharacter = 3;
    float slashEffectProbability = 0.5f;
    ReusableReference slashEffect;

    SlashWeapon() : BaseCarryWeapon("Blade") {}

    void Init(HandCharacter& hand) override;
    void Finish(AfterExit afterExit) override;
    void HandleTriggerEnter(BodyCollider& sender, Collider& other) override;

    void UpdateTipPosition();
    /// The plane of the last step's swing, through the blade's pivot; all zero, and false, when the tip stood still.
    bool TryGetPlane(Plane& plane) const;
    /// The part cut off `bone` (or, failing that, off the hip), or null.
    Rigidbody* Cut(const Plane& plane, CharacterCutter& cutter, HoldableCharacter& character, Rigidbody& bone);

    const AttackSequence& Attack() const { return _attackSequence; }
    Vector3 TipPosition() const { return _worldTipPos; }

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    Vector3 _worldTipPos = kZero;
    Vector3 _prevWorldTipPos = kZero;
    Ref<RunAwayFromMe> _runAwayBehaviour;
    AttackSequence _attackSequence;
};

}  // namespace Varkel::Kolvark
