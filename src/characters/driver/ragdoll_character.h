#pragma once

#include <map>

#include "kits/health/health.h"
#include "level/runtime/base_component.h"
#include "platform/animation/animator_id.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace Varkel {
class Animator;
class Puppet;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Walks one active ragdoll about. It never pushes a body: it moves and animates the rig that the puppet's muscles
/// chase, and decides when they chase it and when they hang limp.
class RagdollCharacter : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(RagdollCharacter, Behaviour);

    static constexpr std::string_view kCharacterTag = "pc_character";
    static constexpr int kExecutionOrder = 20;
    static constexpr float kStiffMuscleSpring = 500;

    /// Writes the driver's inputs in each physics step. The highest priority writes last, and so wins.
    class IBehaviour {
    public:
        virtual void PuppetUpdate(RagdollCharacter& character) = 0;
        virtual int Priority() const = 0;

    protected:
        ~IBehaviour() = default;
    };

    struct MoveModule {
        VARKEL_RECORD(MoveModule);

        /// From -1 to 1: sideways and forward, and to the right.
        Vector2 Input{0, 0};
        float TurnInput = 0;
        Vector2 acceleration{0, 0};
        /// Units a second, sideways and forward.
        Vector2 speed{0, 0};
        /// Degrees a second.
        float turnSpeed = 0;
        /// The heading in radians, from +z toward +x.
        float Rotation = 0;
        /// The character's position before its last move.
        Vector3 prevPos = kZero;

        /// Moves and turns the rig by one physics step; false when it stayed on the spot.
        bool Update(RagdollCharacter& character);
    };

    /// Feels for the ground, and keeps the rig near the body.
    class Foots {
        VARKEL_RECORD(Foots);

        /// How much further than half the height the ground may be and still be stood on.
        static constexpr float kHeightErrorRate = 0.2f;

        /// How far the rig may get from the body before it is dragged back.
        float maxBodyDistance = 0;
        /// Of the last ray that hit.
        Vector3 GroundPoint = kZero;
        Vector3 GroundNormal = kZero;

        bool IsTouchingGround() const;
        /// What the last ray hit, or null.
        Collider* Ground() const;
        Rigidbody* GroundRB() const;
        /// For `duration` seconds the character counts as standing and its rig is not corrected.
        void DisableGround(float duration);

        void Update(const RagdollCharacter& character);
        void UpdateGround(RagdollCharacter& character) const;
        void UpdatePinPosition(RagdollCharacter& character) const;

    private:
        bool IsIgnoringFloor() const;

        float _ignoreFloorTill = 0;
        Ref<Collider> _ground;
    };

    float height = 0;
    /// How far the rig's root is above the ground it stands on.
    float groundOffset = 0;
    Ref<Puppet> puppet;
    Foots foots;
    MoveModule moveModule;
    LayerMask groundLayers{1};
    AnimatorId idleAnimation;
    AnimatorId runAnimation;
    /// Played instead of `idleAnimation` unless 0.
    AnimatorId idleOverrideAnimation;
    /// The speed parameters of the jump and run states.
    AnimatorId jumpStateSpeed;
    AnimatorId walkStateSpeed;
    Health health{100};
    AnimatorId jumpAnimation;
    /// The run state's speed for each unit of the body's.
    float runAnimationSpeedMultiplayer = 0.3f;
    /// The vertical speeds, down and up, that the two ends of the jump state stand for.
    float jumpAnimationSpeedLimit = 10;
    /// Degrees; a character that must turn further than this does so on the spot.
    float maxWalkWhileTurnAngle = 75;
    bool InputHandlingDisabled = false;

    /// The driver at or above a body tagged `kCharacterTag`, or null.
    static RagdollCharacter* TryGetCharacter(const Rigidbody* body);
    static RagdollCharacter* TryGetCharacter(const Collider& collider);

    void Start(const BaseComponent::InitArgs& args) override;

    /// The point on the ground below the rig.
    Vector3 CharacterPosition() const;
    void SetCharacterPosition(Vector3 position);
    /// The heading. The rig turns to a new one in its next step on the ground.
    float CharacterAngle() const { return moveModule.Rotation; }
    void SetCharacterAngle(float radians) { moveModule.Rotation = radians; }
    Vector3 CharacterDirection() const;
    void SetCharacterDirection(Vector3 direction);
    Quaternion CharacterCurrentRotation() const;
    void SetCharacterCurrentRotation(Quaternion rotation);

    Vector3 HipPosition() const;
    /// Of the whole body's centre of mass.
    Vector3 Velocity() const;
    Animator& GetAnimator() const;

    /// Whether the puppet is limp. The driver decides that anew in each step; `ApplyStun` makes it last.
    bool Stunned() const;
    void SetStunned(bool stunned);
    /// Limp for at least `duration` seconds, which may be infinite.
    void ApplyStun(float duration);
    void RemoveStun();
    /// Stuns it for good and stops the driver.
    void MakeItRagdoll();
    void ModifyHealth(float amount);

    /// Plays a state to its end before any more locomotion, and returns its length in seconds.
    float PlayAnimation(AnimatorId state);
    bool WaitingForAnimation() const;

    /// Replaces any behaviour of the same priority.
    void AddBehaviour(IBehaviour& behaviour);
    /// Removes whichever behaviour has this one's priority.
    bool RemoveBehaviour(const IBehaviour& behaviour);

    /// Steers toward `target`. False, with the inputs unchanged, once there.
    bool UpdateInputsForTarget(Vector3 target);
    /// Turns toward `direction`, and returns how many degrees to the right it still lies.
    float UpdateTurnInputForDirection(Vector3 direction);
    /// Zeroes the move and turn inputs.
    void ClearInputs();
    void UpdatePinPosition() { foots.UpdatePinPosition(*this); }
    /// Stands the rig where the body is, after something else has carried the body off.
    void MoveRigToBody();

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;
    /// After the level's routines and the AI, so that it acts on what they decided in the same step.
    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    Transform& Root() const;
    void ShiftRig(Vector3 shift);
    void RunBehaviours();
    void Walk();
    void Fall();

    std::map<int, IBehaviour*> _behaviours;
    float _defaultPinWeight = 0;
    float _hipHeight = 0;
    float _stunnedTill = 0;
    float _enableTime = 0;
    float _animationEndTime = 0;
};

}  // namespace Varkel::Kolvark
