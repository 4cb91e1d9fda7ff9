/*
 * Feeds a trail with the pose of a target, which must be set at creation and may be gone later.
 */
#include "visuals/effects/mesh_renderer_trail.h"

#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"

namespace Varkel {

VARKEL_FIELDS(MeshRendererTrail, target, delayTime, materialOverride, _renderData);

void MeshRendererTrail::OnCreate() {
    if (!target) throw ArgumentNullError("A mesh trail needs a target.");
    // Mesh and material are taken once, here; a later change of either on the target is not picked
    // up.
    _renderData.Initialize(target->mesh.Get(), materialOverride ? materialOverride.Get() : target->SharedMaterial());
}

void MeshRendererTrail::OnLateFrame() {
    if (target) _renderData.Update(target->GetTransform().LocalToWorld());
}

}  // namespace Varkel
