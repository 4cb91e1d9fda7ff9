#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace Varkel {

/// Draws a sprite in its object's xy plane, unlit.
class SpriteRenderer : public Renderer {
    VARKEL_TYPE(SpriteRenderer, Renderer);

    Ref<Sprite> sprite;
    Color color = kWhite;
    /// Mirror the sprite about its pivot.
    bool flipX = false;
    bool flipY = false;
    /// A `Mask` is not seen: its opaque pixels mask the other sprites.
    MaskInteraction maskInteraction = MaskInteraction::None;

    Bounds GetBounds() const override;

private:
    void Draw(DrawList& list) override;
    bool IsEmpty() const override { return !sprite; }

    Matrix4 SpriteToWorld() const;
};

}  // namespace Varkel
