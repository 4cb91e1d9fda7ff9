#pragma once

#include <map>
#include <vector>

#include "level/runtime/component_definition.h"
#include "level/runtime/piece_types.h"

namespace Varkel {

class IPieceRenderer;
class Level;

/// A tile layer: rectangles of cells, each of one decoration id, drawn by the tile drawers of the level's decoration
/// set and made solid with one box collider per rectangle on the level's physics root.
class TilemapComponent : public ComponentKind<TilemapComponent> {
    VARKEL_TYPE(TilemapComponent, ComponentDefinition);

public:
    /// The drawn layer: its "renderer" object and one drawing per decoration id.
    struct RendererList {
        Ref<Transform> _transform;
        std::map<int, IPieceRenderer*> Data;
    };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        std::vector<Piece::Atom> atoms;

        void Start(const InitArgs& args) override;

        /// Draws the layer under a new "renderer" object. An id without a drawer is logged and left out.
        RendererList CreateRenderer(const Level& level, Transform& parent, Vector3 offset, bool final) const;
        /// Nothing without a root.
        void GenerateColliders(Transform* root, Vector3 offset) const;
        /// Redraws an existing layer, drawing the ids that are new to it.
        void UpdateRenderer(const Level& level, RendererList& list, Vector3 position) const;

        /// Round all atoms; zero without any.
        Piece::RectInt SelfRect() const;
    };
};

}  // namespace Varkel
