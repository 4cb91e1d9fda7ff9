/*
 * Turns a renderer's mesh and materials into entries of a draw list. `Draw` supplies the mesh and
 * its place in the world, and `DrawSubMeshes` adds what all entries share and then one entry for
 * each pair of sub-mesh and material.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/render/draw_list.h"

namespace Varkel {
namespace {

const TemplateShorthand kMesh("mesh", "MeshRenderer", "mesh");
const TemplateShorthand kMaterial("material", "MeshRenderer", "material");
const TemplateShorthand kMaterials("materials", "MeshRenderer", "materials");

}  // namespace

VARKEL_FIELDS(AMeshRenderer, mesh, color);
VARKEL_DESCRIBE(MeshRenderer) {}

Mesh& AMeshRenderer::GetOwnMesh() {
    // The comparison notices when another mesh was assigned after an earlier call, and copies that
    // one in turn. Without a mesh the copy starts empty.
    if (!mesh || mesh != _ownMesh) mesh = _ownMesh = NewOwned<Mesh>(*this, mesh ? mesh->Data() : MeshData());
    return *mesh;
}

void AMeshRenderer::DrawSubMeshes(DrawList& list, MeshDraw draw) const {
    const int subMeshes = draw.mesh->SubMeshCount();
    if (subMeshes == 0) return;
    // The draw points at this renderer's block and does not copy it.
    draw.properties = &propertyBlock;
    draw.tint = color;
    draw.sortingOrder = sortingOrder;
    draw.sortPoint = GetBounds().center;
    draw.receiveShadows = receiveShadows;
    // Materials beyond the last sub-mesh draw that sub-mesh again: two sub-meshes and three
    // materials give the pairs 0-0, 1-1 and 1-2. An empty extra slot is skipped, while an empty
    // regular one falls back to the default material.
    for (int slot = 0; slot < std::max(subMeshes, static_cast<int>(materials.size())); ++slot) {
        const Material* material = SharedMaterial(slot);
        if (!material && slot >= subMeshes) continue;
        draw.material = material ? material : &Material::Default();
        draw.subMesh = std::min(slot, subMeshes - 1);
        list.Add(draw);
    }
}

Bounds MeshRenderer::GetBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    DrawSubMeshes(list, {.mesh = mesh.Get(), .transform = GetTransform().LocalToWorld()});
}

}  // namespace Varkel
