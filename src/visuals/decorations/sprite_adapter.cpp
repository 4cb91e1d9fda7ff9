/*
 * Draws a decoration node as a scene object carrying a sprite renderer and an adapter component
 * that remembers it. The `Object` overloads cast and hand over to the `Sprite` ones. Creation and
 * update both finish in `Apply`, so a property set there reaches new and existing drawings alike.
 */
#include "visuals/decorations/sprite_adapter.h"

#include "platform/reflect/describe.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "visuals/decorations/decoration_node.h"
#include "visuals/decorations/visual_set.h"

namespace Varkel {

VARKEL_FIELDS(SpriteRendererAdapter, spriteRenderer);
VARKEL_FIELDS(SpriteAdapter);

IDecorationRenderer* SpriteAdapter::Visualize(VisualSet* set, Object& asset, const DecorationNode& node, bool final,
                                              Transform* parent) {
    // The reference cast throws std::bad_cast for anything but a sprite, so this drawer must be
    // registered for sprite types alone.
    return Visualize(set, dynamic_cast<Sprite&>(asset), node, final, parent);
}

void SpriteAdapter::UpdateVisualization(VisualSet* set, IDecorationRenderer*& renderer, Object& asset,
                                        const DecorationNode& node, Transform* parent) {
    UpdateVisualization(set, renderer, dynamic_cast<Sprite&>(asset), node, parent);
}

IDecorationRenderer* SpriteAdapter::Visualize(VisualSet* set, Sprite& sprite, const DecorationNode& node,
                                              bool /*final*/, Transform* parent) {
    Transform& transform = node.transformInfo.CreateTransform(sprite.Name());
    // The node's placement was written before there was a parent; keeping local values makes it
    // relative to `parent`.
    transform.SetParent(parent, Keep::Local);
    SceneObject& object = transform.GetSceneObject();
    auto& renderer = object.AddComponent<SpriteRenderer>();
    auto& adapter = object.AddComponent<SpriteRendererAdapter>();
    adapter.spriteRenderer = renderer;
    Apply(set, sprite, node, renderer);
    return &adapter;
}

void SpriteAdapter::UpdateVisualization(VisualSet* set, IDecorationRenderer*& renderer, Sprite& sprite,
                                        const DecorationNode& node, Transform* parent) {
    auto* adapter = dynamic_cast<SpriteRendererAdapter*>(renderer);
    // Reuse needs a drawing of this kind, not destroyed, whose sprite renderer still exists. A
    // null `renderer` fails the cast and is drawn afresh.
    if (adapter && !adapter->IsDestroyed() && adapter->spriteRenderer) {
        Apply(set, sprite, node, *adapter->spriteRenderer);
        return;
    }
    // The old object goes first, so the two drawings do not exist side by side.
    if (Transform* old = renderer ? renderer->GetTransform() : nullptr) old->GetSceneObject().DestroyImmediate();
    // `renderer` is a reference, so the caller's pointer now names the new drawing.
    renderer = Visualize(set, sprite, node, false, parent);
}

void SpriteAdapter::Apply(VisualSet* set, Sprite& sprite, const DecorationNode& node, SpriteRenderer& renderer) {
    renderer.sprite = sprite;
    // Without a set there is nowhere to look up the material key, and the renderer keeps the
    // material it has.
    if (set) renderer.SetSharedMaterial(set->GetMaterial(node.materialId));
    renderer.color = ToColor(node.color);
    renderer.flipX = node.flipX;
    renderer.flipY = node.flipY;
    renderer.receiveShadows = node.receiveShadows;
}

}  // namespace Varkel
