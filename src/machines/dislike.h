#pragma once

#include "core/scheduling/routine_manager.h"
#include "machines/machine.h"

namespace Varkel {
class AReusableItem;
class ParticleEffect;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

class DislikePhone;
class FallingDislike;
class SecondHandSkinManager;

/// A figure pulled to a spot strikes selfie poses with its phone, while the player's own extra hands hold a phone
/// of theirs. Each tap presses its screen and drops a burst of thumbs-down from above; each one that lands is a hit.
/// The first knocks the figure's phone away and makes it cry; enough of them kill it. It works once.
class Dislike : public Machine {
    VARKEL_TYPE(Dislike, Machine);

    enum class State : int32_t { Idle, Catching, Fatality, Complete };

    /// Pulls the figure to its spot and turns it to the camera.
    struct CatchModule {
        VARKEL_RECORD(CatchModule);

        Ref<Transform> draggerPosition;
        /// Seconds of pulling, and seconds of standing still before the poses start.
        float catchDuration = 0;
        /// Units per second.
        float charDragSpeed = 0;
        float adjustmentTime = 0;

        void Init(Dislike& station) { _fatality = &station; }
        void Catch();
        void Catched();
        void MoveRigidbodyToTarget(Rigidbody& body, Vector3 target) const;
        Rigidbody& Hip() const;

    private:
        Dislike* _fatality = nullptr;
    };

    /// Drops the thumbs-down.
    struct FallingDislikeModule {
        VARKEL_RECORD(FallingDislikeModule);

        Ref<FallingDislike> dislikeRes;
        Ref<Transform> spawnPoint;
        /// Each a range from x to y.
        Vector2 scaleMultiplyRange{1, 1}, speedMultiplyRange{1, 1}, spawnRangeAtOneTime{1, 1};
        /// Height between the objects of one burst.
        float yOffset = 0;

        void Init(Dislike& station) { _fatality = &station; }
        /// One burst, unless more than enough have fallen already.
        void SpawnDislike();
        void SpawnDislike(const Transform& point, int index);

    private:
        Dislike* _fatality = nullptr;
    };

    /// Sound groups by name: the figure is caught, it changes pose, a photo is taken, a thumbs-down lands.
    enum Sound { kAdamdusme, kAdampoz, kFotomakine, kWoods };
    static constexpr std::string_view kSoundNames[] = {"caught", "pose", "photo", "thud"};

    CatchModule catchModule;
    FallingDislikeModule fallingModule;
    /// Landings that kill.
    int requiredHitNumber = 1;
    Ref<DislikePhone> phoneModelRes;
    Ref<Transform> handPhonePoint;
    float handPhoneScaleMultiply = 1;
    Ref<Transform> tapToScreenPoint;
    Ref<SecondHandSkinManager> holdHandSkinManager, pointHandSkinManager;
    float charPhoneScaleMultiply = 1;
    /// Euler degrees.
    Vector3 charPhoneRotOffset = kZero;
    /// Seconds of one press of the screen, and the pointing hand's speed in units per second.
    float tapDuration = 0;
    float tapMovementSpeed = 0;
    /// Each optional.
    Ref<AReusableItem> tapTapEffect, collisionEffect;
    /// Used only when both are set.
    Ref<ParticleEffect> leftEyeTearsEffect, rightEyeTearsEffect;

    Dislike() : Machine("Dislike") {}

    State CurrentState() const { return _state; }
    bool IsSpent() const override { return _state == State::Complete; }
    int HitCount() const { return _hitCount; }
    void SetHitCount(int count);
    int SpawnedCount() const { return _spawnDislikeCount; }
    bool IsTapping() const { return _isTapping; }
    /// The figure's phone, until a hit knocks it away.
    DislikePhone* CharacterPhone() const;

    /// A thumbs-down has touched something there.
    void FellOn(Vector3 contactPoint);

private:
    void OnCreate() override;
    void Init(const BaseComponent::InitArgs& args) override;
    HandAway HandDuringScene() const override { return HandAway::HiddenAfterHelper; }
    void TakeOver() override;
    void UpdateModes() override;

    void ShowExtraHands();
    void StartFatality();
    void PutPhoneToCharHand();
    void PlayTakePhotoAnim();
    void TapToScreen();
    void PhoneTrackRigidbody(Transform* model, const Rigidbody& body, Vector3 rotationOffset) const;
    void ReleasePhone();
    void StartCryingEffect() const;
    void StopCryingEffect() const;
    void PlayPhotoTakeSound();
    void PlayPoseChangeSound();
    void KillCharacter();
    void StopFatality();
    Rigidbody& CharPhoneHandBody() const;
    Vector3 LeftEyePos() const;
    Vector3 RightEyePos() const;
    /// The figure's clip time on its base layer, within one cycle.
    float PoseTime() const;
    FatalitySoundPlayer::AudioEffectGroup& Aux(Sound sound) const { return Sounds(kSoundNames[sound]); }

    State _state = State::Idle;
    int _hitCount = 0;
    int _spawnDislikeCount = 0;
    bool _isTapping = false;
    Ref<Transform> _handPhone, _charPhone;
    Vector3 _pointHandStartPos = kZero;
    RoutineManager::Routine _photoTakeSoundRoutine, _poseChangeSoundRoutine;
    float _prevPhotoTime = 0, _thisPhotoTime = 0, _prevPoseTime = 0, _thisPoseTime = 0;
};

}  // namespace Varkel::Kolvark
