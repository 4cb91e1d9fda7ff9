#pragma once

#include "platform/render/material.h"
#include "platform/scene/transform.h"

namespace Varkel {

class DrawList;

/// Something in the scene that cameras see. A subclass that overrides `OnEnable` or `OnDisable` calls this class's too.
class Renderer : public Component {
    VARKEL_TYPE(Renderer, Component);

    /// The shared materials, one for each sub-mesh; any further ones draw the last sub-mesh again.
    std::vector<Ref<Material>> materials;
    MaterialPropertyBlock propertyBlock;
    /// Transparent things with a lower order are drawn first, wherever they are.
    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    /// Null for an empty slot, which is drawn plain white.
    Material* SharedMaterial(int slot = 0) const;
    /// Adds slots as far as needed.
    void SetSharedMaterial(Ref<Material> material, int slot = 0);

    /// This renderer's own material: the first call puts a copy in place of the shared one.
    Material& GetMaterial(int slot = 0);
    /// The same for every slot, of which there is at least one.
    std::vector<Material*> GetMaterials();

    /// Whether it was in view of a camera in the last frame, with or without a window.
    bool IsVisible() const { return _isVisible && IsActiveAndEnabled(); }
    /// In the world.
    virtual Bounds GetBounds() const = 0;

    /// Content may write one "material" in place of "materials", and a colour in place of a material.
    void ReadContent(const Json& json, ContentReader& reader);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Called for each camera that may need it, and never without a window.
    virtual void Draw(DrawList& list) = 0;
    /// Called in each frame once everything has moved.
    virtual void Advance() {}
    /// A renderer with nothing to show is not visible.
    virtual bool IsEmpty() const { return false; }
    virtual bool CastsShadows() const { return false; }

private:
    friend class Graphics;

    void SetVisible(bool isVisible);

    bool _isVisible = false;
    std::vector<Ref<Material>> _ownMaterials;
};

}  // namespace Varkel
