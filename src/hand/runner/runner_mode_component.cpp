/*
 * Runs a level in runner mode, feeding it input and a camera. `Start` opens the menu and puts the
 * lookups off by a step; `LateStart` finds the character and enables it; `OnGameStart` then gives
 * it the road and, if there is a runner camera, replaces the game's camera with this one.
 */
#include "hand/runner/runner_mode_component.h"

#include "control/controls.h"
#include "flow/menus/level_start_menu.h"
#include "hand/runner/runner_character.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr int kStartMenu = 0;

}  // namespace

VARKEL_COMPONENT(RunnerModeComponent, connections);

void RunnerModeComponent::Data::Start(const InitArgs& /*args*/) {
    OnNextStep([this] { LateStart(); });
    // The menu's callback may come after this data is gone, hence a checked reference rather than
    // a bare `this`.
    LevelStartMenu::OpenMenu(Player(), kStartMenu, [self = Ref(this)] {
        if (self) self->_levelStarted = true;
    });
}

void RunnerModeComponent::Data::LateStart() {
    _game = GameComponent::GetForPlayer(Player());
    _character = Ref(Fire(kHand).AsObject<Component>())->GetComponent<RunnerCharacter>();
    _camera = Fire(kCamera).TryObject<RunnerCameraComponent::Data>();
    _character->SetEnabled(true);
    _game->NotifyOnStart([this](GameComponent::Data&) { OnGameStart(); });
}

void RunnerModeComponent::Data::OnGameStart() {
    _character->SetRoad(*Ref(Fire(kRoad).AsObject<RoadGeneratorComponent::Data>()));
    Player().GetRoutineManager().DoRoutine([this] { UpdateInput(); });
    if (!_camera) return;
    _rig = CameraController::FindOrCreateForLevel<CameraController>(Player());
    _rig->Unregister(*_game->GetCamera());
    _rig->Register(*this);
}

void RunnerModeComponent::Data::UpdateInput() const {
    // Steering passes through at once, but the forward share stays 0 until the menu's callback
    // sets the flag.
    _character->MoveInput = {_game->GetControls().Input().x, _levelStarted ? 1 : 0};
}

void RunnerModeComponent::Data::Update(Pose& pose) {
    if (_camera) pose = _camera->CurrentCameraPose();
}

const Transform* RunnerModeComponent::Data::Chased() const {
    return _character ? &_character->GetTransform() : nullptr;
}

void RunnerModeComponent::Data::End() {
    // Without a runner camera `_rig` was not set, and there is nothing to unregister.
    if (_rig) _rig->Unregister(*this);
}

}  // namespace Varkel::Kolvark
