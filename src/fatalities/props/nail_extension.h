#pragma once

#include "characters/ai/puppet_run_away_behaviour.h"
#include "characters/character/character_detector.h"
#include "fatalities/props/station_prop.h"
#include "minigame/fatality_end_sequence.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class AReusableItem;
class Animator;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A hand with a long fingernail that the player's hand picks up and shows in its own place. Nail pieces lying about
/// lengthen and colour the nail; carried near a character, it takes it, and taps swipe the nail until the character
/// is cut apart. It kills again while carried; dropped, it sinks and sleeps.
class NailExtension : public StationProp {
    VARKEL_TYPE(NailExtension, StationProp);

public:
    /// The taps.
    struct CuttingModule {
        VARKEL_RECORD(CuttingModule);

        float sideForce = 0;
        /// Taps for each kill.
        int tapCount = 1;
        bool canAttack = false;

        int CurrentTapCount() const { return _currentTapCount; }

    private:
        friend NailExtension;

        int _currentTapCount = 0;
        Ref<NailExtension> nailExtension;
        bool _lastInput = false;
    };

    using AnimationModule = PropAnimationModule;

    /// Finds the victims among the characters that the prop's trigger reports.
    struct TargetDetector {
        CharacterDetectorT<PuppetRunAwayBehaviour> Detector{/*allowAddComponent=*/true};
    };

    static constexpr std::string_view kPieceTag = "NailPiece";

    CuttingModule cuttingModule;
    /// The nail: its blend shape 0 is how short it is, and its colour tints the cut.
    Ref<SkinnedMeshRenderer> blendMesh;
    /// Templates of the two effects of a kill.
    Ref<SceneObject> tirnakAttackEffect, tirnakCutEffect;
    FatalityEndSequence endSequence;
    AnimationModule animationModule;
    Ref<AReusableItem> NailExtensionEffect;
    float killTime = 0;
    float stunAfterApply = 2;
    /// The prop's own hand, which the player's hand's animations drive while it is carried.
    Ref<Animator> handAnim;

    NailExtension() : StationProp("NailExtension", 5) {}

    HoldableCharacter* Character() const override { return _chr.Get(); }
    bool IsHolding() const { return static_cast<bool>(_hand); }
    bool IsSleeping() const { return _isSleeping; }
    /// Read, it shows the prop's hint, as a station's does.
    bool Pressed() const;

    bool CanBeHolded() const override { return !_isSleeping; }
    void Holded(HandCharacter& hand) override;
    void Released() override;

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate();
    void HandleDevelopmentKeys() const;
    void Attack();
    void Kill();
    void Finish();
    void TakePiece(SceneObject& piece);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<HoldableCharacter> _chr;
    TargetDetector _detector;
    Ref<HandCharacter> _hand;
    /// The player's hand's own animator, given back when it lets go.
    Ref<Animator> _handsOwnAnimator;
    bool _isSleeping = false;
    Ref<Rigidbody> rb;
    float lastUpdateTime = 0;
};

}  // namespace Varkel::Kolvark
