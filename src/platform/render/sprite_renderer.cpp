/*
 * Draws a sprite as one quad: the corners come from the sprite in units about its pivot, and one
 * matrix, shared with the bounds, mirrors and places them.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(SpriteRenderer, sprite, color, flipX, flipY, maskInteraction);

Matrix4 SpriteRenderer::SpriteToWorld() const {
    // The flip is the right-hand factor and so applies first, in the sprite's own space: with
    // `flipX` a corner at x = 0.5 goes to -0.5 before the object's transform moves it.
    return GetTransform().LocalToWorld() * Trs(kZero, kIdentity, {flipX ? -1 : 1, flipY ? -1 : 1, 1});
}

Bounds SpriteRenderer::GetBounds() const {
    return (sprite ? sprite->GetBounds() : Bounds()).Transformed(SpriteToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    // Needs a sprite; `IsEmpty` is true without one.
    const std::array<Vector2, 4> corners = sprite->Vertices(), uvs = sprite->Uvs();
    std::array<BatchVertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {ToVector3(corners[i]), uvs[i], PackColor(color)};
    std::array<uint32_t, Sprite::kTriangles.size()> indices;
    std::ranges::copy(Sprite::kTriangles, indices.begin());
    list.Add({.vertices = vertices,
              .indices = indices,
              .texture = sprite->texture.Get(),
              .material = SharedMaterial(),
              .transform = SpriteToWorld(),
              .sortingOrder = sortingOrder,
              .sortPoint = GetBounds().center,
              .mask = maskInteraction});
}

}  // namespace Varkel
