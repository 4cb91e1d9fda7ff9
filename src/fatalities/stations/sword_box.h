#pragma once

#include <functional>
#include <vector>

#include "characters/body/character_positioner.h"
#include "core/effects/reusable_reference.h"
#include "fatalities/fixed_label_fatality.h"
#include "platform/math/animation_curve.h"

namespace Varkel {
class AReusableItem;
class Collider;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A magician's box: the character is held inside, each tap pushes a sword in through one of its slots, and after the
/// last sword the lid opens on the dead character. It works once.
class SwordBox : public FixedLabelFatality {
    VARKEL_TYPE(SwordBox, FixedLabelFatality);

public:
    /// Put on each sword as it comes: drives it in along its own forward axis.
    class SwordBehaviour : public Behaviour {
        VARKEL_TYPE(SwordBehaviour, Behaviour);

    public:
        Ref<SwordBox> Owner;
        std::function<void()> OnStab;
        std::function<void()> OnComplete;

        SwordBehaviour& Init(SwordBox& owner, std::function<void()> onStab, std::function<void()> onComplete);
        bool IsStabbed() const { return isStabbed; }

    private:
        void OnFrame() override;

        Vector3 startPos = kZero;
        Vector3 endPos = kZero;
        float totalTime = 0;
        bool isStabbed = false;
        bool _begun = false;
    };

    Ref<AReusableItem> vibration;
    /// Turned about its own x axis as it opens.
    Ref<Transform> BoxLid;
    Ref<Transform> afterHandPosition;
    Ref<Collider> boxCollider;
    /// Degrees a second, and the angle at which it is open.
    float lidAndgleDelta = 90;
    float lidMaxAngle = 100;
    float openDelayAfterLastSword = 1;
    /// Swords a game. There must be at least as many slots.
    int numberOfSwordsToKill = 4;
    std::vector<Ref<SceneObject>> swordPrefabs;
    std::vector<Ref<Transform>> swordSpawns;
    /// How far a sword goes at a curve value of 1.
    float swordMotionMaxDist = 2;
    /// A sword's way in, over its time.
    AnimationCurve swordMotionCurve;
    /// Seconds into its way at which a sword strikes.
    float swordStabMoment = 0.1f;
    /// Seconds that must pass between two swords.
    float swordCooldown = 0.3f;
    Ref<AReusableItem> tapTapEffect;
    ReusableReference swordStabEffect;
    CharacterPositioner holder;

    SwordBox() : FixedLabelFatality("SwordBox", "sword box") {}

    /// More swords than slots would leave it looking for a free slot for ever.
    void OnAfterDeserialize() const;

    bool IsSpent() const override { return _isLidFullyOpened; }
    int SwordsSoFar() const { return _numSwordsSoFar; }
    float LidAngle() const { return _currentXAngle; }
    /// The slots in the order in which they are used.
    const std::vector<Ref<Transform>>& RandomSpawns() const { return _randomSpawns; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return _isLidFullyOpened; }
    void FinishFatality() override;

    void Stab(SwordBehaviour& sword);
    void OpenLid();

    bool _isLidFullyOpened = false;
    int _numSwordsSoFar = 0;
    std::vector<Ref<Transform>> _randomSpawns;
    float _timeSinceLastSword = 0;
    float _currentXAngle = 0;
};

}  // namespace Varkel::Kolvark
