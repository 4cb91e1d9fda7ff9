#pragma once

#include <string_view>
#include <vector>

#include "level/runtime/piece.h"
#include "platform/base/json.h"

namespace Varkel {

/// Turns the named components of a level file into a piece's numbered, tagged records, and checks how they refer to
/// each other. docs/levels.md describes the file.
class LevelFileReader {
public:
    LevelFileReader(Piece& piece, ContentReader& reader) : _piece(piece), _reader(reader) {}

    /// Throws `ContentError`.
    void Read(const Json& file);

private:
    struct Element {
        const Json* entry = nullptr;
        /// Read, and destroyed at once: only its bytes go into the piece, but its fields say what it links.
        BaseComponent* record = nullptr;
        const ComponentDefinition* kind = nullptr;
        int parent = ElementReference::kNone;
        bool takesChildren = false;
    };

    void ReadElement(Element& element);
    void ReadRecord(const Json& entry, BaseComponent& record);
    void ReadWiring(Element& element, BaseComponent& record) const;
    /// Each link of `list` leaves by an output that its sender has and arrives at an input that its target has. A null
    /// sender stands for the piece itself, whose inputs are whatever plain numbers its own links give.
    void CheckNumbers(const Json& list, const LogicConnections& links, const Element* sender) const;
    void CheckParent(int id) const;
    LogicConnections ReadLinks(const Json& list) const;
    Json ResolveNames(const Json& json) const;
    int IdOf(std::string_view name, const Json& place) const;

    Piece& _piece;
    ContentReader& _reader;
    std::vector<Element> _elements;
};

}  // namespace Varkel
