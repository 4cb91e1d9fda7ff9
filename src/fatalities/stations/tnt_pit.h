#pragma once

#include "control/camera/camera_shake_effect.h"
#include "fatalities/multi_character_fatality.h"

namespace Varkel {
class Text3D;
}

namespace Varkel::Kolvark {

class CameraController;
class MiniGameHelper;

/// A pit of dynamite under a sign that counts the characters it still needs. Each one brought is pulled in; when the
/// last is there the hand flies to the detonator, one tap winds the plunger down and the charges go off one by one.
/// It works once.
class TNTPit : public MultiCharacterFatality {
    VARKEL_TYPE(TNTPit, MultiCharacterFatality);

public:
    /// The detonator: once the hand is on it, a tap winds the plunger down.
    class DetonatorBox : public Behaviour {
        VARKEL_TYPE(DetonatorBox, Behaviour);

    public:
        Ref<TNTPit> Pit;
        Ref<Transform> OldHandParent;
        bool Using = false, Used = false;

        /// Puts the hand on the plunger.
        void ReadyHand();

    private:
        void OnFrame() override;
        void OnTriggerEnter(Collider& other) override;

        bool _lastInput = true;
        float _timeSoFar = 0;
        Vector3 _armOrigPos = kZero;

        friend TNTPit;
    };

    /// The charges in the order they go off.
    struct Explosions {
        Ref<TNTPit> Pit;
        std::vector<Ref<SceneObject>> TNTs;
    };

    Ref<SceneObject> detonatorBox;
    Ref<Transform> detonatorBoxArm;
    /// Its renderer's second material turns red at the blast.
    Ref<Transform> detonatorBoxLight;
    Ref<Transform> detonatorBoxArmDetonationTarget;
    /// Seconds of the plunger's travel, and of the hand's flight to it.
    float detonatorBoxArmWindingTime = 0;
    Ref<Transform> handParentWhileDetonating, handParentAfterDetonation;
    Ref<Text3D> detonatorText;
    float handTravelTime = 0;
    std::vector<Ref<SceneObject>> tnts;
    int maxRequiredCharacters = 0;
    /// The bottom of the pit, toward which each character is pulled for `pullTime` seconds at `pullForce`.
    Ref<Transform> pullLocation;
    float pullTime = 0;
    float pullForce = 0;
    Ref<AReusableItem> tapTapEffect;
    /// Added to a charge's position for its blast.
    Vector3 offset = kZero;
    /// After so many blasts the characters are gone.
    int disableCharactersAfterNExplosions = 0;
    /// Seconds between one blast and the next.
    float minDelay = 0;
    float maxDelay = 0;
    int numBonesPerExplosion = 0;
    float boneImpulseMultiplier = 0;
    float boneDirectionVariance = 0;
    CameraShakeEffect cameraShakeEffect;

    TNTPit() : MultiCharacterFatality("TNTPit") {}

    bool Detonated() const { return _detonated; }
    bool IsSpent() const override { return exhausted; }
    /// The live enemies, up to `maxRequiredCharacters`.
    int RequiredCharacters() const;
    int CharactersSoFar() const { return charactersSoFar; }
    int ExplosionsSoFar() const { return explosionsSoFar; }
    const DetonatorBox& GetDetonatorBox() const { return *_detonatorBox; }

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void FUpdate() override;
    bool ProcessCharacter(HoldableCharacter& character) override;
    bool StartCondition() override;
    void StartFatality() override;
    void DuringFatality() override {}
    bool FinishCondition() override;
    void FinishFatality() override;

    void BeginDetonation();
    void PullStep();
    void FlyHandStep();
    void ScheduleExplosions();
    void Explode(SceneObject& charge);
    void ThrowBones();
    void AfterDetonation();
    Vector3 CamPos() const;
    void SetPulledCharacter(HoldableCharacter* character);

    bool _detonated = false;
    Ref<DetonatorBox> _detonatorBox;
    float timeSoFar = 0;
    Vector3 _handPositionPriorTravel = kZero;
    int charactersSoFar = 0;
    Ref<HoldableCharacter> __pulledCharacter;
    float pullTimeSoFar = 0;
    int explosionsSoFar = 0;
    Explosions explosions;
    Ref<CameraController> controller;
    bool moveHandToDetonatorFlag = false;
    bool exhausted = false;
    std::optional<EventToken> _helperChanged;
};

}  // namespace Varkel::Kolvark
