#pragma once

#include "core/geometry/axis.h"
#include "kits/input/character_input.h"
#include "kits/road/road_element.h"
#include "kits/runner/runner_body.h"
#include "kits/runner/runner_camera_component.h"
#include "platform/math/animation_curve.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

/// Runs along a road: an anchor travels its middle, and the body is steered to a point beside the anchor.
class RoadRunnerCharacter : public Behaviour, public RunnerCameraComponent::IRunner, public IRoadElement {
    VARKEL_TYPE(RoadRunnerCharacter, Behaviour);

public:
    using IBody = IRunnerBody;

    enum class RotationUpdateMode { None = 0, Update = 2 };

    class MoveModule {
        VARKEL_RECORD(MoveModule);

    public:
        /// Units a second at full input.
        float speed = 12;
        float sideSpeed = 5;
        /// How far to either side of the anchor the body may go.
        float maxSideLimit = 2;
        float maxForce = 300;
        float maxTorque = kInfinity;
        /// At 0 the body faces along the road, at 1 the way it is really going.
        float turnPercentage = 0;
        bool rotateAccordingToGround = false;
        /// The anchor goes on without a body that has fallen behind.
        bool dontStuck = false;
        RotationUpdateMode rotationUpdateMode = RotationUpdateMode::Update;
        /// To the right of the anchor.
        float SideOffset = 0;

        Pose CenterPose() const { return _pose; }
        Quaternion Rotation() const { return _pose.rotation; }

        void Init(const Pose& localPose, const RoadTracker& tracker);
        void UpdatePosition(RoadTracker& tracker, Vector2 moveInput, IBody& body, float deltaTime);
        /// Puts a body that is beyond a side limit back on it, and stops it moving further out.
        void ClampSides(IBody& body, Vector3 right, Vector3& pos);
        /// A body that is all but standing keeps its facing.
        Quaternion CalculateLookRotation(const IBody& body, const Axis& axis) const;

    private:
        Pose _pose;
    };

    /// A jump along a curve. The runner's own step does not use it; a driver that wants jumps calls `Update`.
    class JumpModule {
        VARKEL_RECORD(JumpModule);

    public:
        /// The share of `maxJumpHeight` over the seconds of the jump, which ends at the last key.
        AnimationCurve jumpCurve;
        float maxJumpHeight = 0;
        /// Above the anchor.
        float UpOffset = 0;
        /// How much of the curve's last slope the runner keeps.
        float jumpEndSpeedMultiplayer = 0;
        /// Letting go of the button ends the jump.
        bool variableJumpHeight = false;

        /// True at the start of a jump, when ground does not count.
        bool GroundDisabled() const;
        void Init() { _jumpTime = -kInfinity; }
        /// Moves `position` on by one step of jumping or falling.
        void Update(const RoadRunnerCharacter& runner, Vector3& position, float deltaTime);
        void HandleJump(bool jumpInput, float deltaTime);

    private:
        float _verticalVelocity = 0;
        float _jumpTime = 0;
        float _lastGroundUpOffset = 0;
        bool _jumping = false;
    };

    MoveModule moveModule;
    JumpModule jumpModule;
    /// The driver writes `MoveInput`: x steers to the right, y runs.
    CharacterInput input;

    /// Zero without a body.
    Vector3 Velocity() const override { return _body ? _body->Velocity() : kZero; }
    Pose AnchorPose() const override { return moveModule.CenterPose(); }
    float SideOffset() const override { return moveModule.SideOffset; }
    float UpOffset() const override { return jumpModule.UpOffset; }
    void SetUpOffset(float offset) { jumpModule.UpOffset = offset; }
    bool IsRunning() const override { return Enabled() && _roadTracker.IsValid(); }
    bool OnGround() const { return _body && _body->OnGround(); }

    IBody* Body() const { return _body.get(); }
    void SetBody(std::shared_ptr<IBody> body) { _body = std::move(body); }
    LevelPlayer* Player() const;

    void Start(const BaseComponent::InitArgs& args) override;
    /// Unless it has a body, takes the `CharacterBody` on its object or else the `CharacterController`.
    void FindBody();
    /// Starts running, if it has a body. Call it once: each call adds a step to every tick.
    void SetTracker(RoadTracker tracker, const Pose& localOffset) override;

private:
    void MoveUpdate();

    std::shared_ptr<IBody> _body;
    RoadTracker _roadTracker;
    Ref<LevelPlayer> _player;
};

}  // namespace Varkel
