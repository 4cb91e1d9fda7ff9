#pragma once

#include <vector>

#include "fatalities/single_character_fatality.h"

namespace Varkel {
class AReusableItem;
class Collider;
class HoldableCharacter;
class ParticleEffect;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A hydraulic press: the character's head and hip are held under it, each tap slams the press head down, and after
/// as many taps as the press has strokes the character is left as a flattened bellows. It works once.
class PowerHammer : public SingleCharacterFatality {
    VARKEL_TYPE(PowerHammer, SingleCharacterFatality);

public:
    /// Where the head and the hip are held, and where the hand comes back.
    Ref<Transform> headPos, hipPos, afterHandPos;
    /// The press head, moved as a kinematic body.
    Ref<Rigidbody> hydrolicHead;
    /// Seconds before the press head goes back up.
    float hydrolicHeadRecoverDelay = 0.3f;
    /// Where the press head goes, one stroke a tap; their number is the number of taps.
    std::vector<Ref<Transform>> hydrolicHeadTargets;
    /// Solid under the head once the head is held under the press.
    Ref<Collider> hydrolicStandCollider;
    /// The velocity gain that holds the head and the hip.
    float hammerPullFactor = 10;
    Ref<Transform> accordionSpawnPoint;
    /// The flattened model, once it has been made.
    Ref<SceneObject> accordionCharacter;
    /// Optional.
    Ref<ParticleEffect> bloodEffect;
    Ref<ParticleEffect> tapTapEffect;
    Ref<AReusableItem> vibration;

    PowerHammer() : SingleCharacterFatality("PowerHammer") {}

    bool IsSpent() const override { return static_cast<bool>(accordionCharacter); }
    float TapsSoFar() const { return _tapsSoFar; }
    bool IsHeadRecovering() const { return _isHydrolicHeadRecovering; }

private:
    void OnDestroy() override;
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    void StartFatality() override;
    void DuringFatality() override {}
    bool FinishCondition() override;
    void FinishFatality() override;

    void Hold();
    void CheckInput();
    void Slam();

    Vector3 _hydrolicHeadDefaultPosition = kZero;
    bool _isHydrolicHeadRecovering = false;
    int _targetIndex = 0;
    float _tapsSoFar = 0;
    bool _isRotationCorrect = false;
    /// Head and hip are pulled to marks of their own, which stretches the figure on purpose.
    Ref<HoldableCharacter> _stretched;
};

}  // namespace Varkel::Kolvark
