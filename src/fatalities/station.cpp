#include "fatalities/station.h"

#include "control/controls.h"
#include "control/game_component.h"
#include "fatalities/station_marker.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Station);

namespace {

const Controls& ControlsOf(const LevelPlayer& player) {
    return Ref(GameComponent::GetForPlayer(player))->GetControls();
}

}  // namespace

void Station::Start(const BaseComponent::InitArgs& args) {
    _player = BaseLevelPlayer::From(*args.player);
    Frames().DoRoutine([this] { NUpdate(); });
    Steps().DoRoutine([this] { FUpdate(); });
    if (const auto* marker = GetComponentInChildren<StationMarker>()) {
        Frames().DoRoutine([this, marker] { marker->Update(*_player, IsSpent()); });
    }
    Init(args);
}

BaseLevelPlayer& Station::Player() const {
    return *_player;
}

HandCharacter& Station::Hand() const {
    return *_hand;
}

RoutineManager& Station::Steps() const {
    return _player->GetFixedRoutineManager();
}

RoutineManager& Station::Frames() const {
    return _player->GetRoutineManager();
}

bool Station::Pressed() const {
    return ControlsOf(*_player).Pressed();
}

float Station::Steering() const {
    return ControlsOf(*_player).Input().x;
}

void Station::SetCharacter(HoldableCharacter& character) {
    _character = character;
    _hand = character.Carrier();
}

bool Station::TakeCarriedCharacter() {
    HoldableCharacter* carried = _characterDetector.FindCarried();
    if (carried) SetCharacter(*carried);
    return carried != nullptr;
}

void Station::StunCharacter() const {
    _character->ragdoll->ApplyStun(kFloatMax);
}

void Station::SetHandActive(bool active) const {
    _hand->GetSceneObject().SetActive(active);
}

void Station::PlaceHand(const Pose& pose) const {
    _hand->GetTransform().SetPose(pose);
    _hand->moveModule.UpdateDirection(*_hand);
}

}  // namespace Varkel::Kolvark
