#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Varkel {

struct MeshDraw;

/// What plain and skinned mesh renderers share.
class AMeshRenderer : public Renderer {
    VARKEL_TYPE(AMeshRenderer, Renderer);

    /// Shared with whoever else names it.
    Ref<Mesh> mesh;
    /// Multiplies the materials' colours; for clips, which cannot reach those.
    Color color = kWhite;

    /// This renderer's own mesh: the first call puts a copy in place of the shared one.
    Mesh& GetOwnMesh();

protected:
    /// Adds `draw` once for each sub-mesh and its material.
    void DrawSubMeshes(DrawList& list, MeshDraw draw) const;

    bool IsEmpty() const override { return !mesh; }
    bool CastsShadows() const override { return castShadows; }

private:
    Ref<Mesh> _ownMesh;
};

/// Draws a mesh at its object. Templates may write "mesh", "material" and "materials" straight on the object.
class MeshRenderer : public AMeshRenderer {
    VARKEL_TYPE(MeshRenderer, AMeshRenderer);

    Bounds GetBounds() const override;

private:
    void Draw(DrawList& list) override;
};

}  // namespace Varkel
