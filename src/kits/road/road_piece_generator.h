#pragma once

#include <vector>

#include "platform/assets/asset.h"

namespace Varkel {

class Component;
class Line3DRoadPiece;
class Material;
class Mesh;

/// Lists what a kit of road pieces is made of, for its authors. The game does not read it.
class RoadPieceGenerator : public Asset {
    VARKEL_TYPE(RoadPieceGenerator, Asset);

public:
    struct RotatedPieceDefinition {
        VARKEL_RECORD(RotatedPieceDefinition);

        float length = 0;
        float rotation = 0;  ///< Degrees to the right.
        Ref<Line3DRoadPiece> piecePrefab;
    };

    Ref<Mesh> pieceMesh;
    std::vector<Ref<Material>> pieceMaterials;
    float straightRoadLength = 5;
    std::vector<RotatedPieceDefinition> rotatedPieces;
    Ref<Line3DRoadPiece> straightLinePrefab;
    std::vector<Ref<Component>> extraPiecePrefabs;
};

}  // namespace Varkel
