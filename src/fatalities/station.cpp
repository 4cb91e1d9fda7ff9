/*
 * `Start` joins the level, books the frame and step routines of the derived station, and calls
 * `Init` last, so that `Init` can already use the level.
 */
#include "fatalities/station.h"

#include "fatalities/station_marker.h"
#include "flow/levels/base_level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Station);

void Station::Start(const BaseComponent::InitArgs& args) {
    JoinLevel(BaseLevelPlayer::From(*args.player));
    Frames().DoRoutine([this] { NUpdate(); });
    Steps().DoRoutine([this] { FUpdate(); });
    // The marker is optional; it is told every frame whether the station is spent.
    if (const auto* marker = GetComponentInChildren<StationMarker>()) {
        Frames().DoRoutine([this, marker] { marker->Update(Player(), IsSpent()); });
    }
    Init(args);
}

bool Station::TakeCarriedCharacter() {
    HoldableCharacter* carried = _characterDetector.FindCarried();
    // When nobody is carried inside the trigger, the character set before stays.
    if (carried) SetCharacter(*carried);
    return carried != nullptr;
}

}  // namespace Varkel::Kolvark
