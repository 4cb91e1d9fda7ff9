/*
 * Turns a pixel rectangle of a texture into a quad placed round a pivot. The rectangle and pivot
 * are kept in pixels; Vertices divides by `pixelsPerUnit` and UvRect by the texture's size.
 */
#include "platform/render/sprite.h"

#include "platform/assets/content_reader.h"

namespace Varkel {
namespace {

std::array<Vector2, 4> CornersOf(const Rect& rect) {
    // Vertices and Uvs both use this order, so their corners pair up, and GetBounds relies on 0
    // and 2 being opposite.
    return {rect.Min(), Vector2(rect.x, rect.YMax()), rect.Max(), Vector2(rect.XMax(), rect.y)};
}

Rect WholeOf(const Texture& texture) {
    return Rect::FromMinMax(Vector2(0), texture.Size());
}

}  // namespace

VARKEL_DESCRIBE(Sprite) {
    VARKEL_STORE(texture, rect, pivot, border, pixelsPerUnit);
    type.info.isDispensable = true;
}

Sprite::Sprite(Texture& texture) : Sprite(texture, WholeOf(texture), Vector2(0.5f)) {}

Sprite::Sprite(Texture& texture, Rect rect, Vector2 relativePivot, float pixelsPerUnit)
    : texture(texture), rect(rect), pivot(rect.Size() * relativePivot), pixelsPerUnit(pixelsPerUnit) {}

Rect Sprite::UvRect() const {
    if (!texture) return {0, 0, 1, 1};
    const Vector2 size = texture->Size();
    return Rect::FromMinMax(rect.Min() / size, rect.Max() / size);
}

Bounds Sprite::GetBounds() const {
    const std::array<Vector2, 4> corners = Vertices();
    return Bounds::FromMinMax(ToVector3(corners[0]), ToVector3(corners[2]));
}

std::array<Vector2, 4> Sprite::Vertices() const {
    // A 100 by 50 rectangle with pivot (50, 25) and 100 pixels per unit spans (-0.5, -0.25) to
    // (0.5, 0.25).
    return CornersOf(Rect::FromMinMax(-pivot / pixelsPerUnit, (rect.Size() - pivot) / pixelsPerUnit));
}

std::array<Vector2, 4> Sprite::Uvs() const {
    return CornersOf(UvRect());
}

void Sprite::ReadContent(const Json& json, ContentReader& reader) {
    reader.ReadFields(json, *this);
    // The rectangle must be settled first, since the default pivot is its middle.
    if (texture && !json.Find("rect")) rect = WholeOf(*texture);
    if (!json.Find("pivot")) pivot = rect.Size() / 2.f;
}

}  // namespace Varkel
