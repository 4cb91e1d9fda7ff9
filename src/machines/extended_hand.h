#pragma once

#include <array>
#include <vector>

#include "fatalities/station.h"
#include "platform/animation/animator.h"
#include "platform/scene/layers.h"

namespace Varkel {
class AReusableItem;
class Line3D;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Two long arms on a post. Once the hand has flown in, each tap sends both arms to the nearest of the characters that
/// have come into the trigger; the next tap tears the two parts they hold off, or cuts the character in two, and the
/// arms draw back. When nobody is left it gives the camera back for good.
class ExtendedHand : public Station {
    VARKEL_TYPE(ExtendedHand, Station);

    enum class State : int32_t { WaitingToStart, WaitingToInput, Ignored, Attacking };
    enum class AttackType : int32_t { BreakOffLimb, Cut };
    enum class AttackState : int32_t { Waiting, MoveToCharacter, TearLimb, KillCharacter };
    enum class BodyPart : int32_t { leftLeg, RightLeg, LeftArm, RightArm, Head };

    /// A part that an arm's hand can take hold of.
    struct LimbRef {
        Ref<Rigidbody> body;
        AnimatorId animation;
        /// Where the hand grips, in the body's space.
        Vector3 holdPose = kZero;
        /// The world point the hand pulls the part toward.
        Vector3 tearDirection = kZero;
    };

    /// One arm: a line from a fixed root to a hand that follows a bone.
    struct ArmModule {
        VARKEL_RECORD(ArmModule);

        Ref<Line3D> line3d;
        Ref<SceneObject> Hand;
        Ref<Transform> targetBone;
        /// How far the middle sags per unit of reach.
        float stretchAmount = 0;
        Vector3 worldPos = kZero;
        Vector3 idleBoneOffset = kZero, attackBoneOffset = kZero;
        Vector3 idleHandRotation = kZero, attackHandRotation = kZero;

        void Init();
        /// Lays the line from its root to the bone again.
        void Rebuild();
        bool IsAttacking() const { return _isAttacking; }
        void SetIsAttacking(bool attacking) { _isAttacking = attacking; }
        bool IsInitialized() const { return _isInitiliazed; }

    private:
        bool _isInitiliazed = false;
        bool _isAttacking = false;
    };

    /// Sound groups by name: the arms shoot out, tear, and draw back.
    static constexpr std::string_view kReachSound = "reach", kTearSound = "tear", kDrawBackSound = "drawBack";

    /// Reaches for a character, tears and kills, and draws the arms back.
    struct AttackModule {
        VARKEL_RECORD(AttackModule);

        /// 0 the left hand, 1 the right.
        std::array<Ref<Animator>, 2> animators;
        AnimatorId holdLimbAnim, holdHead, idleAnim;
        std::vector<LimbRef> limbReferences;
        float arrivalTime = 0, tearTime = 0, tearAmount = 0;
        AttackType attackType = AttackType::BreakOffLimb;
        BodyPart leftHandTarget = BodyPart::LeftArm, rightHandTarget = BodyPart::RightArm;

        void Init(ExtendedHand& station);
        void Attack(HoldableCharacter& character);
        void AddLimbReferences(HoldableCharacter& character);
        LimbRef GetLimb(BodyPart part) const;
        LimbRef GetRandomLimb(const LimbRef& avoid) const;
        /// Runs the step of the current attack state.
        void Step();
        AttackState CurrentState() const { return _state; }
        HoldableCharacter* Target() const { return _target.Get(); }

    private:
        void MoveToDefault();
        void MoveToCharacter();
        void TearLimb();
        void KillCharacter();
        void BreakOffLimb(Rigidbody& body) const;
        void Cut(HoldableCharacter& character) const;
        void TurnCamera(std::function<Vector3()> toward) const;
        /// The sound and the burst of the parts coming off.
        void ShowTheTear() const;
        float Elapsed(float duration) const;

        ExtendedHand* _extendedHand = nullptr;
        Ref<HoldableCharacter> _target;
        LimbRef _leftTarget, _rightTarget;
        AttackState _state = AttackState::Waiting;
        bool _cutted = false;
        float _stateStartTime = 0;
        Vector3 _leftHandStartPos = kZero, _rightHandStartPos = kZero, _cameraForward = kForward;
    };

    AttackModule attackModule;
    ArmModule rightArmModule, leftArmModule;
    Layer handLayer;
    /// Characters whose object is on this layer are not collected.
    Layer holdableLayer{-1};
    /// Bursts where the arms tear the parts off, or cut. Optional.
    Ref<AReusableItem> tearEffect;

    ExtendedHand() : Station("ExtendedHand") {}

    State CurrentState() const { return _state; }
    bool IsSpent() const override { return _state == State::Ignored; }
    const std::vector<Ref<HoldableCharacter>>& Characters() const { return _characters; }

    /// A new press since the last time this was asked.
    bool GetInput();
    HoldableCharacter* GetClosestCharacter();
    void ResetState();

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<HoldableCharacter>> _characters;
    State _state = State::WaitingToStart;
    bool _lastInput = false;
};

}  // namespace Varkel::Kolvark
