#pragma once

#include <array>

#include "platform/math/math.h"
#include "platform/render/texture.h"

namespace Varkel {

class ContentReader;
class Json;

/// A rectangle of a texture, with an origin and a size in the world.
class Sprite : public Asset {
    VARKEL_TYPE(Sprite, Asset);

public:
    static constexpr float kDefaultPixelsPerUnit = 100;
    /// Indexes into `Vertices` and `Uvs`.
    static constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};

    Sprite() = default;
    /// The whole texture, with the origin in its middle.
    explicit Sprite(Texture& texture);
    /// `relativePivot` runs from (0, 0) to (1, 1) across the rectangle.
    Sprite(Texture& texture, Rect rect, Vector2 relativePivot, float pixelsPerUnit = kDefaultPixelsPerUnit);

    Ref<Texture> texture;
    /// In pixels from the texture's bottom left.
    Rect rect;
    /// In pixels from the rectangle's bottom left.
    Vector2 pivot{0};
    /// The pixels that a sliced bitmap does not stretch: left, bottom, right, top.
    Vector4 border{0};
    float pixelsPerUnit = kDefaultPixelsPerUnit;

    /// `rect` as fractions of the texture.
    Rect UvRect() const;
    /// In units, relative to the pivot.
    Bounds GetBounds() const;
    /// The corners in units, clockwise from the bottom left.
    std::array<Vector2, 4> Vertices() const;
    std::array<Vector2, 4> Uvs() const;

    void ReadContent(const Json& json, ContentReader& reader);
};

}  // namespace Varkel
