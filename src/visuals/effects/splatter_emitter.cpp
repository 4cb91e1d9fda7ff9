/*
 * Drops splats at random points round its object on a timer and shows them through a child object
 * made at creation. New splats are added in the frame step and the mesh is rebuilt in the late
 * one.
 */
#include "visuals/effects/splatter_emitter.h"

#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"

namespace Varkel {

VARKEL_FIELDS(SplatterEmitter, splatter, material, interval, spread, surface);

void SplatterEmitter::OnCreate() {
    SceneObject& splats = SceneObject::Create("Splats", &GetTransform());
    _splats = splats.GetTransform();
    auto& renderer = splats.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    renderer.castShadows = false;
    // Set before `Initialize`, which clears this renderer's mesh.
    splatter.meshFilter = renderer;
    splatter.Initialize();
}

void SplatterEmitter::OnFrame() {
    if (interval <= 0) return;
    _sinceLast += Time::Delta();
    // Time left over carries on: with an interval of 0.1, a frame of 0.25 leaves two splats and
    // keeps 0.05.
    while (_sinceLast >= interval) {
        _sinceLast -= interval;
        const Vector2 offset = Random().InsideUnitCircle() * spread;
        Emit(GetTransform().Position() + Vector3(offset, 0));
    }
}

void SplatterEmitter::OnLateFrame() {
    // The splats' mesh is in world space.
    _splats->SetPose({});
    splatter.UpdateMesh();
}

}  // namespace Varkel
