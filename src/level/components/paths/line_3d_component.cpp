/*
 * Builds the scene objects for one line when its component starts. `Start` fetches the shared
 * body, `CreateLine` hangs a new line under it, and `UpdateVisuals` copies the record's settings
 * into the line and rebuilds its mesh.
 */
#include "level/components/paths/line_3d_component.h"

#include "core/geometry/line_3d.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace Varkel {

VARKEL_COMPONENT(Line3DComponent, _rotation, material, path, referenceMesh, meshScale, hasCollider, scale);

Line3DComponent::Line3DShared::Line3DShared(LevelPlayer& player)
    : rigidbody(SceneObject::Create("line rb", &player.GetTransform()).AddComponent<Rigidbody>()) {
    rigidbody->SetKinematic(true);
}

void Line3DComponent::Data::Start(const InitArgs&) {
    const auto& shared = Player().GetOrCreateExtra<Line3DShared>(kLineDataKey, Player());
    // `UpdateVisuals` sets the scale only, so the position and rotation are given here, once the
    // line exists.
    CreateLine(shared.rigidbody->GetTransform()).GetTransform().SetLocalPose({position, _rotation});
}

Line3D& Line3DComponent::Data::CreateLine(Transform& parent) const {
    SceneObject& object = SceneObject::Create("line", &parent);
    auto& line = object.AddComponent<Line3D>();
    UpdateVisuals(&line, false);
    // Must follow `UpdateVisuals`: the collider takes the renderer's mesh, which that call has
    // just built.
    if (hasCollider) object.AddComponent<MeshCollider>().SetMesh(line.GetRenderer().mesh.Get());
    return line;
}

void Line3DComponent::Data::UpdateVisuals(Line3D* line, bool forced) const {
    if (!line) return;
    line->SetMesh(referenceMesh.Get());
    line->GetRenderer().SetSharedMaterial(material);
    line->path = path;
    line->SetMeshScale(meshScale);
    line->GetTransform().SetLocalScale(scale);
    if (forced) line->SetDirty();
    line->ReconstructImmediate();
}

}  // namespace Varkel
