/*
 * Plain value types for tile tools: texture layout settings that can be compared and hashed, and a
 * record of one tile.
 */
#pragma once

#include "platform/math/matrix.h"
#include "platform/render/texture.h"

namespace Varkel {

class SceneObject;
class Sprite;

/// How a baked tile texture is laid out, for tools.
struct TileMeshSettings {
    TileMeshSettings() = default;
    TileMeshSettings(int tilesX, int tilesY) : TilesX(tilesX), TilesY(tilesY) {}
    // Each longer constructor delegates to the next shorter one, so what is not passed keeps its
    // member default: (4, 4, 32) leaves the tile size at 1 and the format at Rgba32.
    TileMeshSettings(int tilesX, int tilesY, int tileResolution) : TileMeshSettings(tilesX, tilesY) {
        TileResolution = tileResolution;
    }
    TileMeshSettings(int tilesX, int tilesY, int tileResolution, float tileSize)
        : TileMeshSettings(tilesX, tilesY, tileResolution) {
        TileSize = tileSize;
    }
    TileMeshSettings(int tilesX, int tilesY, int tileResolution, float tileSize, TextureFormat textureFormat)
        : TileMeshSettings(tilesX, tilesY, tileResolution, tileSize) {
        TextureFormat = textureFormat;
    }

    /// The filter mode is not compared.
    bool operator==(const TileMeshSettings& other) const {
        // The tile size is compared exactly, so two sizes that differ only by rounding count as
        // different settings.
        return TilesX == other.TilesX && TilesY == other.TilesY && TileResolution == other.TileResolution &&
               TileSize == other.TileSize && TextureFormat == other.TextureFormat;
    }
    // A field that goes into the hash must also be compared above, or equal settings could hash
    // apart.
    size_t Hash() const;

    int TilesX = 0;
    int TilesY = 0;
    int TileResolution = 16;
    float TileSize = 1;
    Varkel::TextureFormat TextureFormat = Varkel::TextureFormat::Rgba32;
    FilterMode TextureFilterMode = FilterMode::Point;
};

/// One tile as tools hand it about.
struct TileData {
    TileData(Color color, SceneObject* gameObject, Sprite* sprite, Matrix4 transform)
        : color(color), gameObject(gameObject), sprite(sprite), transform(transform) {}

    Color color;
    // Plain pointers that this struct never frees; the object and the sprite must outlive it.
    SceneObject* gameObject = nullptr;
    Sprite* sprite = nullptr;
    Matrix4 transform;
};

/// Marks a tile for tools.
class Tile {};

}  // namespace Varkel
