#pragma once

#include "platform/assets/asset.h"
#include "platform/scene/behaviour.h"
#include "visuals/interfaces/decoration_renderer.h"

namespace Varkel {

class Sprite;
class SpriteRenderer;

/// The drawing of a decoration node as a sprite.
class SpriteRendererAdapter : public Behaviour, public IDecorationRenderer {
    VARKEL_TYPE(SpriteRendererAdapter, Behaviour);

public:
    Ref<SpriteRenderer> spriteRenderer;

    Transform* GetTransform() const override { return &Component::GetTransform(); }
};

/// Draws decoration nodes whose look is a plain sprite.
class SpriteAdapter : public Asset, public IAdapter {
    VARKEL_TYPE(SpriteAdapter, Asset);

public:
    IDecorationRenderer* Visualize(VisualSet* set, Object& asset, const DecorationNode& node, bool final,
                                   Transform* parent) override;
    void UpdateVisualization(VisualSet* set, IDecorationRenderer*& renderer, Object& asset, const DecorationNode& node,
                             Transform* parent) override;

    IDecorationRenderer* Visualize(VisualSet* set, Sprite& sprite, const DecorationNode& node, bool final,
                                   Transform* parent);
    /// Keeps a live sprite drawing and leaves its placement to the caller; anything else is replaced.
    void UpdateVisualization(VisualSet* set, IDecorationRenderer*& renderer, Sprite& sprite, const DecorationNode& node,
                             Transform* parent);

private:
    static void Apply(VisualSet* set, Sprite& sprite, const DecorationNode& node, SpriteRenderer& renderer);
};

}  // namespace Varkel
