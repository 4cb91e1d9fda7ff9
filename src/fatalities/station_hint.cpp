#include "fatalities/station_hint.h"

#include "control/camera/camera_controller.h"
#include "hand/weapons/power_up_menu.h"
#include "minigame/mini_game_helper.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {
namespace {

/// A panel that has not gone by then is not on its way out, and the sign shows over it.
constexpr float kLongestPanelWaitSeconds = 0.5f;
/// A camera that still moves by then follows the scene, and the sign shows all the same.
constexpr float kLongestCameraWaitSeconds = 1.5f;
/// Slower than this, in units and degrees a second, the camera is at rest: one that flies to a view slows down to
/// nothing as it arrives.
constexpr float kRestingSpeed = 0.5f;
constexpr float kRestingTurn = 5;

}  // namespace

VARKEL_FIELDS(StationHint, sign, group, fadeSeconds);

void StationHint::OnPlay() {
    ParticleEffect::OnPlay();
    sign->SetActive(true);
    if (!group) return;
    group->alpha = 0;
    _shownFor = 0;
    _panels.clear();
    for (PowerUpMenu* panel : Scene::FindAll<PowerUpMenu>()) {
        if (panel->IsActiveAndEnabled() && panel->CurrentState() != BaseMenu::State::Closed)
            _panels.emplace_back(panel);
    }
    const Camera* camera = Camera::Main();
    _camera = camera ? camera->GetComponentInParent<CameraController>() : nullptr;
    _cameraPose.reset();
    _cameraMoves = true;
}

void StationHint::OnFrame() {
    if (!group || !sign->ActiveSelf()) return;
    _shownFor += Time::UnscaledDelta();
    const bool cameraMoves = SceneCameraMoves() && _shownFor < kLongestCameraWaitSeconds;
    if (PanelsOnTheirWay() || cameraMoves) return;
    group->alpha = fadeSeconds > 0 ? MoveTowards(group->alpha, 1.f, Time::UnscaledDelta() / fadeSeconds) : 1;
}

bool StationHint::PanelsOnTheirWay() const {
    if (_shownFor >= kLongestPanelWaitSeconds) return false;
    return std::ranges::any_of(_panels, [](const Ref<PowerUpMenu>& panel) {
        return panel && panel->IsActiveAndEnabled() && panel->CurrentState() != BaseMenu::State::Closed;
    });
}

bool StationHint::SceneCameraMoves() {
    // Only a scene's camera flies to a view and stays there; the one that follows the hand never rests in flight.
    if (!_camera || !dynamic_cast<const MiniGameHelper*>(_camera->ActiveUpdater())) {
        _cameraPose.reset();
        return _cameraMoves = false;
    }
    const Pose pose = _camera->GetTransform().GetPose();
    const float seconds = Time::Delta();
    // Standing still in a pause tells nothing.
    if (seconds <= 0) return _cameraMoves;
    if (_cameraPose) {
        _cameraMoves = Distance(pose.position, _cameraPose->position) > kRestingSpeed * seconds ||
                       Angle(pose.rotation, _cameraPose->rotation) > kRestingTurn * seconds;
    }
    _cameraPose = pose;
    return _cameraMoves;
}

void StationHint::Stop() {
    ParticleEffect::Stop();
    sign->SetActive(false);
}

void StationHint::StopImmediately() {
    ParticleEffect::StopImmediately();
    sign->SetActive(false);
}

}  // namespace Varkel::Kolvark
