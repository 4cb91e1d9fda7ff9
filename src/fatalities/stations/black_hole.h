#pragma once

#include <optional>

#include "fatalities/single_character_fatality.h"
#include "platform/animation/animator_id.h"
#include "platform/scene/layers.h"

namespace Varkel {
class Animator;
}

namespace Varkel::Kolvark {

class CharacterCutter;
class HoldableCharacter;

/// A portal that sucks loose bodies in. A character carried into it is held by the head at its mouth, and each frame
/// that the player holds pushes it deeper while the rest of the body is dragged in and sliced off at the hole.
/// What both black holes push with: where the head is held and the hole's mouth, in the station's space, and how
/// hard the held and dragged parts follow. The push itself grows as the player holds, up to `maxInpulsion`.
struct BlackHolePush {
    VARKEL_RECORD(BlackHolePush);
    Pose targetHeadPose, blackHolePose;
    float blackHolePullRandomness = 0;
    /// A second's share of the distance by which held parts follow, and the speed of the dragged ones.
    float holdedVelocityFactor = 0;
    float velocityFactor = 0;
    /// How the push grows while the player holds, and the push that ends it.
    float inpulsionSpeed = 0;
    float maxInpulsion = 0;

    float CurrentInpulsion() const { return _currentInpulsion; }

protected:
    float _currentInpulsion = 0;
};

class BlackHole : public SingleCharacterFatality {
    VARKEL_TYPE(BlackHole, SingleCharacterFatality);

public:
    /// Its push grows by `inpulsionSpeed` in each frame of holding.
    struct PusherModule : BlackHolePush {
        VARKEL_RECORD(PusherModule, BlackHolePush);
        Ref<AReusableItem> vibration;

    private:
        friend BlackHole;
        bool _vibrate = false;
    };

    struct CutterModule {
        VARKEL_RECORD(CutterModule);
        /// The cut goes through its position, with its right as the normal.
        Pose cutPose;
        Ref<AReusableItem> effect;
        float cutCooldown = 0;
        float effectExtraTime = 0;

    private:
        friend BlackHole;
        float _lastCutTime = 0;
        Ref<CharacterCutter> _cutter;
    };

    /// Pulls the loose bodies around it in.
    struct HoleModule {
        VARKEL_RECORD(HoleModule);
        bool activated = false;
        /// Whose hole point the bodies fly to.
        Ref<BlackHole> hole;
        Vector3 center = kZero;
        LayerMask layerMask;
        float radius = 0;
        float magnitude = 0;
        /// Seconds between two searches.
        float timeToCheckAround = 0;
        /// Swallows what it touches.
        Ref<SceneObject> holeCollider;

        /// One physics step. Bodies once found stay pulled.
        void Step();

    private:
        std::vector<Ref<Rigidbody>> bodies;
        float _lastCheckTime = -kInfinity;
    };

    struct AnimationModule {
        VARKEL_RECORD(AnimationModule);
        Ref<Animator> animator;
        AnimatorId open, cycle, close;
        Ref<AReusableItem> closeEffect, cycleEffect;

        void OpenGate() const;
        void CloseGate() const;
    };

    /// Put on the hole's trigger: what goes in is gone.
    class HoleDestroyer : public Behaviour {
        VARKEL_TYPE(HoleDestroyer, Behaviour);

    public:
        LayerMask layerMask;

    private:
        void OnTriggerEnter(Collider& other) override;
    };

    PusherModule pusherModule;
    CutterModule cutterModule;
    HoleModule holeModule;
    AnimationModule animationModule;
    Ref<AReusableItem> tapTapEffect;
    bool releaseCharacter = true;
    /// The portal closes at the end, and stays closed.
    bool closeTheHole = false;
    bool killCharacter = true;
    /// Past this share of the push it goes on by itself.
    bool autoComplete = true;
    float autoCompleteThreshold = 0;

    BlackHole() : SingleCharacterFatality("BlackHole") {}

    bool IsSpent() const override { return closeTheHole && _isFinished; }
    bool AutoCompleting() const { return _autoCompleteStarted; }
    /// The screen is pressed, or the push goes on by itself.
    bool IsPressed() const;

private:
    void OnDestroy() override;
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return _isFinished; }
    void FinishFatality() override;

    void GetInput();
    void Push();
    void MoveRigidbodyToTarget(Rigidbody& body, const Pose& pose) const;
    void CutStep();

    bool _autoCompleteStarted = false;
    bool _isFinished = false;
    /// The figure whose limbs the push pulls apart, on purpose, while the hand still holds its head.
    Ref<HoldableCharacter> _stretched;
};

/// The portal that stretches the character's limbs toward it in place of slicing it.
class BlackHoleStretch : public SingleCharacterFatality {
    VARKEL_TYPE(BlackHoleStretch, SingleCharacterFatality);

public:
    /// Its push grows by `inpulsionSpeed` in each second of holding, and it holds the hands too.
    struct PusherModule : BlackHolePush {
        VARKEL_RECORD(PusherModule, BlackHolePush);
        Pose targetLeftHandPose, targetRightHandPose;

    private:
        friend BlackHoleStretch;
    };

    PusherModule pusherModule;
    BlackHole::AnimationModule animationModule;
    BlackHole::HoleModule holeModule;
    bool releaseCharacter = true;
    bool closeTheHole = false;
    bool killCharacter = true;

    BlackHoleStretch() : SingleCharacterFatality("Cavern") {}

    bool IsSpent() const override { return closeTheHole && _isFinished; }

private:
    void OnDestroy() override;
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return _isFinished; }
    void FinishFatality() override;

    void MoveToTarget(Rigidbody& body, const Pose& pose) const;

    Ref<CharacterCutter> _cutter;
    bool _isFinished = false;
    /// The figure whose limbs go to targets of their own, and so apart, while the hand still holds its head.
    Ref<HoldableCharacter> _stretched;
};

}  // namespace Varkel::Kolvark
