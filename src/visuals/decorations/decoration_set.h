#pragma once

#include <string>

#include "core/containers/auto_indexed_map.h"
#include "core/loading/asset_reference_typed.h"
#include "platform/assets/asset.h"
#include "visuals/interfaces/polygon_visualizer.h"

namespace Varkel {

class IPieceVisualizer;
class Level;
class Material;
class VisualSet;

/// A level's catalogue of looks: tile drawers, polygon drawers and visual sets, each under a small key that the
/// level's components name. The level loads it with itself.
class DecorationSet : public Asset, public IPolygonVisualizerSet {
    VARKEL_TYPE(DecorationSet, Asset);

public:
    /// An asset that should draw tile grids. Content writes its path.
    struct PieceVisualizerReference {
        VARKEL_RECORD(PieceVisualizerReference);

        Ref<Asset> _reference;

        /// Null when the asset draws no tile grids.
        IPieceVisualizer* Visualizer() const;
        std::string ToString() const;
        void ReadContent(const Json& json, ContentReader& reader);
    };

    /// An asset that should draw polygons. Content writes its path.
    struct PolygonVisualizerReference {
        VARKEL_RECORD(PolygonVisualizerReference);

        Ref<Asset> _reference;

        /// Null when the asset draws no polygons.
        IPolygonVisualizer* Visualizer() const;
        std::string ToString() const;
        void ReadContent(const Json& json, ContentReader& reader);
    };

    struct PieceVisualizerRefMap : AutoIndexedMap<PieceVisualizerReference> {
        VARKEL_RECORD(PieceVisualizerRefMap, AutoIndexedMap<PieceVisualizerReference>);
    };
    struct PolygonVisualizerRefMap : AutoIndexedMap<PolygonVisualizerReference> {
        VARKEL_RECORD(PolygonVisualizerRefMap, AutoIndexedMap<PolygonVisualizerReference>);
    };
    struct VisualSetMap : AutoIndexedMap<Ref<VisualSet>> {
        VARKEL_RECORD(VisualSetMap, AutoIndexedMap<Ref<VisualSet>>);
    };
    struct MaterialMap : AutoIndexedMap<Ref<Material>> {
        VARKEL_RECORD(MaterialMap, AutoIndexedMap<Ref<Material>>);
    };

    /// Each null for a free key or an asset that does not draw that kind of thing.
    IPieceVisualizer* GetPieceVisualizer(int index) const;
    IPolygonVisualizer* GetPolygonVisualizer(int index) const override;
    VisualSet* GetVisualSet(int setId) const;

    /// The set that `level` has loaded, or null.
    static DecorationSet* Of(const Level& level);

    PieceVisualizerRefMap _tileSets;
    PolygonVisualizerRefMap _polygonVisualizers;
    VisualSetMap _visualSets;
};

using AssetReferenceDecorSet = AssetReferenceTyped<DecorationSet>;

}  // namespace Varkel
