#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/text/text_block.h"

namespace Varkel {

/// Text in the world, in its object's x-y plane and read from the -z side. The font size is in world units.
class Text3D : public Renderer, public TextBlock {
    VARKEL_TYPE(Text3D, Renderer);

    Text3D() { fontSize = 1; }

    Color color = kWhite;
    /// A box about the origin to wrap and fit the text in; a side of zero puts no limit on it.
    Vector2 size;
    bool throughWalls = false;

    /// What the text covers now, in the object's own space.
    Rect TextBounds() const { return BoundsIn(Box()); }

    Bounds GetBounds() const override;

private:
    void Draw(DrawList& list) override;
    bool IsEmpty() const override { return text.empty(); }
    Rect Box() const { return Rect::FromMinMax(-size / 2.f, size / 2.f); }
};

}  // namespace Varkel
