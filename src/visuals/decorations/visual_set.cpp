/*
 * Decides who draws a look. An asset that implements `IVisual` draws itself; otherwise the adapter
 * registered for its type does, and failing that a placeholder sprite is drawn through the sprite
 * adapter. Creating and updating follow the same order. The adapter registry and the placeholder
 * are shared through the engine and filled on first use, so callers need no setup call.
 */
#include "visuals/decorations/visual_set.h"

#include "platform/assets/content_reader.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "visuals/decorations/decoration_node.h"
#include "visuals/decorations/sprite_adapter.h"
#include "visuals/interfaces/decoration_renderer.h"

namespace Varkel {

VARKEL_FIELDS(Visual, _reference);
VARKEL_FIELDS(VisualSet, visuals, materials);
VARKEL_FIELDS(VisualSet::VisualMap);

namespace {

constexpr int kNullSpriteSize = 64;
constexpr Color kMissingColor{1, 0, 1, 1};

/// What all visual sets of a run share.
struct SharedVisuals {
    VisualSet::AutoAdapter adapters;
    // Set once the built-in adapters have been registered; `EnsureAdapter` does nothing more after
    // that.
    bool adaptersReady = false;
    Ref<Sprite> nullSprite;
};

SharedVisuals& Shared() {
    return Engine::Get<SharedVisuals>();
}

}  // namespace

IDecorationRenderer* Visual::Visualize(VisualSet* set, const DecorationNode& node, bool final,
                                       Transform* parent) const {
    Object* asset = _reference.Get();
    // Tested first, so an asset that draws itself does so even if its type also has an adapter. A
    // null asset fails this cast and the next test, and ends at the placeholder.
    if (auto* visual = dynamic_cast<IVisual*>(asset)) return visual->Visualize(node, final, parent);
    if (IAdapter* adapter = asset ? VisualSet::Adapters().GetAdapter(asset->GetType()) : nullptr) {
        return adapter->Visualize(set, *asset, node, final, parent);
    }
    Sprite& placeholder = NullVisual();
    // The adapter is used without a null check: this relies on `EnsureAdapter` registering one for
    // `Sprite`, the placeholder's type.
    return VisualSet::Adapters().GetAdapter(placeholder.GetType())->Visualize(set, placeholder, node, false, parent);
}

void Visual::UpdateVisualization(VisualSet* set, IDecorationRenderer*& renderer, const DecorationNode& node,
                                 Transform* parent) const {
    Object* asset = _reference.Get();
    // An asset that draws itself is given neither the set nor the parent on update.
    if (auto* visual = dynamic_cast<IVisual*>(asset)) return visual->UpdateVisualization(renderer, node);
    if (IAdapter* adapter = asset ? VisualSet::Adapters().GetAdapter(asset->GetType()) : nullptr) {
        return adapter->UpdateVisualization(set, renderer, *asset, node, parent);
    }
    // A node whose look has gone since it was drawn turns into the placeholder here, in the same
    // slot of the caller's list.
    Sprite& placeholder = NullVisual();
    VisualSet::Adapters()
        .GetAdapter(placeholder.GetType())
        ->UpdateVisualization(set, renderer, placeholder, node, parent);
}

Sprite& Visual::NullVisual() {
    Ref<Sprite>& sprite = Shared().nullSprite;
    if (!sprite) sprite = CreateNullSprite(kNullSpriteSize);
    return *sprite;
}

Sprite& Visual::CreateNullSprite(int size) {
    auto& texture = New<Texture>(size, size, TextureFormat::Rgba32);
    texture.mipmaps = false;
    // One colour per pixel: a size of 64 needs 64 * 64 = 4096 entries.
    texture.SetPixels(std::vector<Color>(static_cast<size_t>(size * size), kMissingColor));
    texture.Apply();
    const auto extent = static_cast<float>(size);
    auto& sprite = New<Sprite>(texture, Rect{0, 0, extent, extent}, Vector2(0, 0));
    sprite.SetName(" --  Error -- Missing");
    return sprite;
}

std::string Visual::ToString() const {
    return _reference ? _reference->Name() : "null";
}

void Visual::ReadContent(const Json& json, ContentReader& reader) {
    reader.Read(json, _reference);
    // A picture file is a texture whose companion is the sprite of all of it.
    if (auto* texture = dynamic_cast<Texture*>(_reference.Get())) _reference = texture->Companion();
}

IAdapter* VisualSet::AutoAdapter::GetAdapter(const TypeInfo& type) const {
    for (const auto& [registered, adapter] : _adapters) {
        // Types are compared by the address of their `TypeInfo`, so a type derived from a
        // registered one finds nothing.
        if (registered == &type) return dynamic_cast<IAdapter*>(adapter.Get());
    }
    return nullptr;
}

bool VisualSet::AutoAdapter::RegisterAdapter(const TypeInfo& type, Object& adapter) {
    for (const auto& entry : _adapters) {
        if (entry.first == &type) return false;
    }
    // The adapter is held as a plain object and cast on lookup. One that does not implement
    // `IAdapter` is accepted here, but `GetAdapter` returns null for it.
    _adapters.emplace_back(&type, adapter);
    return true;
}

Material* VisualSet::GetMaterial(int index) const {
    const Ref<Material>* material = materials.Find(index);
    return material ? material->Get() : nullptr;
}

VisualSet::AutoAdapter& VisualSet::Adapters() {
    return EnsureAdapter();
}

void VisualSet::OnEnable() {
    EnsureAdapter();
}

VisualSet::AutoAdapter& VisualSet::EnsureAdapter() {
    SharedVisuals& shared = Shared();
    if (!shared.adaptersReady) {
        // Raised before registering, so a call that came back here meanwhile would get the
        // registry instead of registering again.
        shared.adaptersReady = true;
        shared.adapters.RegisterAdapter(TypeOf<Sprite>(), New<SpriteAdapter>());
    }
    return shared.adapters;
}

}  // namespace Varkel
