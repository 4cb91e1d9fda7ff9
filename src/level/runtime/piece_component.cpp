/*
 * Runs a placed piece as if it were one component. Loading makes the inner components, starting
 * initialises them at this pose, and input goes inward through the piece's own links. Signals
 * outward go through the listener, which fires the placer's links.
 */
#include "level/runtime/piece_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(PieceComponent, _connections, piece, rotation);
VARKEL_FIELDS(PieceComponent::InputListener);

Value PieceComponent::InputListener::HandleInput(ILogicComponent* sender, int index, const Value& input) {
    // The links belong to the placer, so their targets are looked up among the outer components.
    return Connections()->InvokeSimple(sender, index, input, _components);
}

LogicConnections::InvokeEnumerator PieceComponent::InputListener::Invoke(ILogicComponent* sender, int index,
                                                                         const Value& input) {
    return Connections()->Invoke(sender, index, input, _components);
}

void PieceComponent::Data::Load(const LevelLoadArgs& args) {
    _components = args.levelPlayer.LoadComponents(args.operationGroup, piece.Get());
}

void PieceComponent::Data::Start(const InitArgs& args) {
    // Added first, so that the map handed to `InitComponents` already holds the listener.
    _components.Add(Piece::InnerConnections::kId, NewOwned<InputListener>(*this, args, *this));
    args.player->InitComponents(*piece, position, rotation, _components);
}

Value PieceComponent::Data::HandleInput(ILogicComponent* sender, int index, const Value& input) {
    return piece->Connections().InvokeSimple(sender, index, input, _components);
}

}  // namespace Varkel
