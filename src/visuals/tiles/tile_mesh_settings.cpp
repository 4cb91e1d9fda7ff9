/*
 * Joins by exclusive or the hashes of the five fields that equality compares, so equal settings
 * hash alike.
 */
#include "visuals/tiles/tile_mesh_settings.h"

#include <functional>

namespace Varkel {

size_t TileMeshSettings::Hash() const {
    return std::hash<int>()(TilesX) ^ std::hash<int>()(TilesY) ^ std::hash<int>()(TileResolution) ^
           std::hash<float>()(TileSize) ^ std::hash<int>()(static_cast<int>(TextureFormat));
}

}  // namespace Varkel
