/*
 * Moves the hand's model apart from its physics body, in two ways. The hold module steps the
 * model's local pose at limited speeds: `UpdateTarget` sets a target from outside and steps at
 * once, while `ResetTarget` aims back at the pose stored by `Init` and leaves the steps to
 * `Update`. The hide module slides an anchor by an offset and deactivates its object when hidden.
 */
#include "hand/modules/hand_visuals.h"

#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

VARKEL_FIELDS(HandVisualHoldModule, linearSpeed, angularSpeedDegreePerSecond);
VARKEL_FIELDS(HandHideModule, localOffset, time, animationAnchor);

void HandVisualHoldModule::Init(HandCharacter& hand) {
    _chr = hand;
    _defaultPose = {Model().LocalPosition(), Model().LocalRotation()};
    ResetTarget();
}

void HandVisualHoldModule::Update() {
    if (!_selfUpdate || _externalUpdate) return;
    Step();
    if (Distance(Model().LocalPosition(), _targetPose.position) < kArrivalDistance) _selfUpdate = false;
}

void HandVisualHoldModule::UpdateTarget(const Pose& pose) {
    // With these flags `Update` stands aside, so the model doesn't take two steps in a frame.
    _selfUpdate = false;
    _externalUpdate = true;
    const Transform& parent = *Model().Parent();
    _targetPose = {parent.InverseTransformPoint(pose.position), Inverse(parent.Rotation()) * pose.rotation};
    Step();
}

void HandVisualHoldModule::ResetTarget() {
    _targetPose = _defaultPose;
    _selfUpdate = true;
    _externalUpdate = false;
}

Transform& HandVisualHoldModule::Model() const {
    return _chr->animationModule.animator->GetTransform();
}

void HandVisualHoldModule::Step() const {
    Transform& model = Model();
    model.SetLocalPose(
        {MoveTowards(model.LocalPosition(), _targetPose.position, linearSpeed * Time::Delta()),
         RotateTowards(model.LocalRotation(), _targetPose.rotation, angularSpeedDegreePerSecond * Time::Delta())});
}

void HandHideModule::SetVisible(HandCharacter& hand, bool visible) {
    // The resting position is taken once, before the first slide, since later calls may find the
    // anchor displaced.
    if (!_originalPosition) _originalPosition = animationAnchor->LocalPosition();
    if (visible == _visible) return;

    _visible = visible;
    _currentAnim.Stop();
    // Hidden in place, it goes before this frame is drawn rather than when the routines next run.
    animationAnchor->GetSceneObject().SetActive(visible || time > 0);
    const auto slide = [this](float progress) {
        // A quarter of the way through hiding, a quarter of the offset applies; a quarter of the
        // way through showing, three quarters still do.
        animationAnchor->SetLocalPosition(*_originalPosition + localOffset * (_visible ? 1 - progress : progress));
    };
    _currentAnim = hand.Player().GetRoutineManager().DoRoutine(slide, time, [this] {
        if (!_visible) animationAnchor->GetSceneObject().SetActive(false);
    });
}

}  // namespace Varkel::Kolvark
