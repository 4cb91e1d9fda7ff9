/*
 * Shows or hides a station's ring and arrow from the state of the level: the ring needs an unspent
 * station and no active minigame setup, the arrow also a hand whose joint holds a character's
 * piece.
 */
#include "fatalities/station_marker.h"

#include "characters/character/holdable_character.h"
#include "control/game_component.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_manager.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(StationMarker, ring, arrow);

void StationMarker::Update(LevelPlayer& player, bool stationIsSpent) const {
    const GameComponent::Data* game = GameComponent::GetForPlayer(player);
    // No game data means no hand, so the arrow stays off while the ring may still show.
    const HandCharacter* hand = game ? game->Hand() : nullptr;
    const bool isOpen = !stationIsSpent && !MiniGameManager::GetForPlayer(player).ActiveSetup();
    ring->SetActive(isOpen);
    arrow->SetActive(isOpen && hand && HoldableCharacter::TryGetPiece(hand->joint.ConnectedBody()));
}

}  // namespace Varkel::Kolvark
