/*
 * Lets a road runner drive the hand's physics body. `SetRoad` places the hand over the road and
 * gives the runner a tracker and a `FlyingBody`, the adapter that turns its moves into moves of
 * the rigidbody. Each physics step then passes on the input and decides whether the runner may
 * run. `SetEnabled` switches the runner, the grab filter and the weapon managers together.
 */
#include "hand/runner/runner_character.h"

#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "kits/runner/road_runner_character.h"
#include "minigame/mini_game_manager.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// What a tracker counts for a straight unit of road.
constexpr float kPathLengthsPerUnit = 1.5f;

/// The hand as a road runner's body: it goes exactly where it is told, at the runner's height.
class FlyingBody : public IRunnerBody {
public:
    FlyingBody(Rigidbody& body, const RoadRunnerCharacter& runner) : _body(body), _runner(runner) {}

    Vector3 Position() const override { return _body->Position(); }
    void SetPosition(Vector3 position) override { _body->SetPosition(position); }
    Quaternion Rotation() const override { return _body->Rotation(); }
    Vector3 Velocity() const override { return _body->Velocity(); }
    void SetVelocity(Vector3) override {}
    bool UseGravity() const override { return false; }
    void SetUseGravity(bool) override {}

    void MoveTo(Vector3 target, float) override {
        // The target is raised along the anchor's up, so the height follows the anchor's tilt
        // rather than the world's up.
        _body->MovePosition(target + _runner->AnchorPose().Up() * _runner->UpOffset());
    }
    void RotateTo(Quaternion target, float) override { Look(target); }
    void Look(Quaternion rotation) override { _body->MoveRotation(rotation); }
    void Stop() override {}

    bool OnGround() const override { return false; }
    Vector3 GroundNormal() const override { return kUp; }
    bool RequiredFixedUpdate() const override { return true; }

private:
    Ref<Rigidbody> _body;
    Ref<const RoadRunnerCharacter> _runner;
};

}  // namespace

VARKEL_FIELDS(RunnerCharacter, character, runner, defaultUpOffset);

void RunnerCharacter::OnCreate() {
    SetUpOffset(defaultUpOffset);
    // The base version is called because this class's own would also touch the grab filter and the
    // weapon managers.
    Component::SetEnabled(false);
    runner->SetEnabled(false);
}

void RunnerCharacter::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    Component::SetEnabled(enabled);
    runner->SetEnabled(enabled);
    if (enabled) {
        character->shouldHold.Add(this, &RunnerCharacter::ShouldHold);
    } else {
        character->shouldHold.Remove(this, &RunnerCharacter::ShouldHold);
    }
    character->weaponManagers.SetRunnerModeEnabled(enabled);
}

void RunnerCharacter::SetRoad(RoadGeneratorComponent::Data& road) {
    RoadTracker tracker(road);
    // `z` is how far the hand lies ahead of the tracker's first pose: 10 units become 15 of the
    // tracker's. A hand level with that pose or behind it is placed at the pose itself.
    const float distance = tracker.Current().InverseTransformPoint(GetTransform().Position()).z;
    if (distance > 0) tracker.MoveForward(distance * kPathLengthsPerUnit);
    GetTransform().SetPose(tracker.Current() * Pose{kUp * UpOffset()});
    character->SetInputHandlingDisabled(true);

    // The runner adds a step of its own for every tracker that it is given while it has a body.
    runner->Start({.player = character->Player()});
    const auto body = std::make_shared<FlyingBody>(Body(), *runner);
    // `std::exchange` yields the old flag: the first road arrives with the body in place and so
    // adds the one step, while later roads find the body removed and add none.
    runner->SetBody(std::exchange(_hasRoad, true) ? nullptr : body);
    runner->SetTracker(std::move(tracker), {});
    runner->SetBody(body);
}

void RunnerCharacter::OnPhysicsStep() {
    character->SetInputHandlingDisabled(true);
    const bool isBorrowed = static_cast<bool>(MiniGameManager::GetForPlayer(character->Player()).ActiveSetup());
    // The runner is paused rather than this component, so these checks go on and it resumes once
    // no station is active.
    runner->SetEnabled(character->IsALive() && !isBorrowed);
    runner->input.MoveInput = character->Player().IsFinished() ? Vector2(0) : MoveInput;
}

float RunnerCharacter::UpOffset() const {
    return runner->UpOffset();
}

void RunnerCharacter::SetUpOffset(float offset) {
    runner->SetUpOffset(offset);
}

Rigidbody& RunnerCharacter::Body() const {
    return character->Body();
}

Vector3 RunnerCharacter::Velocity() const {
    return Body().Velocity();
}

}  // namespace Varkel::Kolvark
