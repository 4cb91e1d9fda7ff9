#pragma once

#include <string>

#include "core/containers/auto_indexed_map.h"
#include "level/runtime/level_component_data.h"

namespace Varkel {

/// A set of stored components: the content of a level, or a building block that `PieceComponent` places in one.
class Piece : public Asset {
    VARKEL_TYPE(Piece, Asset);

public:
    using LevelComponentMap = AutoIndexedMap<LevelComponentData>;

    // In level/runtime/piece_types.h.
    struct RectInt;
    struct Atom;
    struct PieceRef;
    enum class SlotType;
    struct SlotInfo;

    /// Stands for the piece's own inputs and outputs as if they were one more component.
    class InnerConnections : public BaseComponent {
        VARKEL_TYPE(InnerConnections, BaseComponent);

    public:
        /// Linking to input i of this id fires output i of the component that placed the piece.
        static constexpr int kId = 400000000;

        Ref<Piece> piece;

        void Start(const InitArgs&) override {}
        LogicConnections* Connections() override { return &piece->Connections(); }
    };

    /// The records by component id.
    LevelComponentMap& Components() { return _components; }
    const LevelComponentMap& Components() const { return _components; }

    /// Links from the piece's inputs to its components.
    LogicConnections& Connections() { return _connections; }

    /// The id of the component that the level file calls `name`, or -1.
    int IdOf(std::string_view name) const;

    /// A piece has no extent of its own: both are empty.
    Rect SelfRect() const { return {}; }
    Rect GetRect() const { return {}; }

    /// Reads a level file; see docs/levels.md.
    void ReadContent(const Json& json, ContentReader& reader);

protected:
    void OnCloned(const Asset& original) override;

private:
    friend class LevelFileReader;

    LevelComponentMap _components;
    LogicConnections _connections;
    std::vector<std::string> _names;
    bool _isBeingRead = false;
};

}  // namespace Varkel
