/*
 * Names the fields of the kit asset and of its rotated pieces for the reflection macros, and holds
 * no behaviour of its own.
 */
#include "kits/road/road_piece_generator.h"

#include "kits/road/line_3d_road_piece.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Varkel {

VARKEL_FIELDS(RoadPieceGenerator::RotatedPieceDefinition, length, rotation, piecePrefab);
VARKEL_FIELDS(RoadPieceGenerator, pieceMesh, pieceMaterials, straightRoadLength, rotatedPieces, straightLinePrefab,
              extraPiecePrefabs);

}  // namespace Varkel
