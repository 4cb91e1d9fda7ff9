/*
 * Loads a piece from a level file and copies its contents when the asset is cloned. A component's
 * id is the position of its name in the name list.
 */
#include "level/runtime/piece.h"

#include "level/runtime/level_file_reader.h"
#include "platform/assets/content_reader.h"

namespace Varkel {

VARKEL_FIELDS(Piece);
VARKEL_FIELDS(Piece::InnerConnections, piece);

int Piece::IdOf(std::string_view name) const {
    // The first match wins, so a repeated name gives the lowest id.
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? ElementReference::kNone : static_cast<int>(found - _names.begin());
}

void Piece::ReadContent(const Json& json, ContentReader& reader) {
    reader.ReadFields(json, Reflect(), {"components", "links"});
    LevelFileReader(*this, reader).Read(json);
}

void Piece::OnCloned(const Asset& original) {
    const auto& piece = static_cast<const Piece&>(original);
    _components = piece._components;
    _connections = piece._connections;
    _names = piece._names;
}

}  // namespace Varkel
