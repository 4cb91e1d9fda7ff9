#pragma once

#include "core/containers/exposed_queue.h"
#include "platform/math/color_gradient.h"
#include "platform/reflect/reflected.h"
#include "platform/render/material_properties.h"

namespace Varkel {

class Material;
class Mesh;

/// Fading copies of a mesh at the poses it had over the last `time` seconds, drawn for one frame each update.
struct MeshTrail {
    VARKEL_RECORD(MeshTrail);

    struct Element {
        Element() = default;
        Element(const Matrix4& m, float time) : m(m), time(time) {}

        Matrix4 m{1};
        /// Game time of the record.
        float time = 0;
    };

    /// From the newest shadow (0) to the oldest (1).
    ColorGradient color;
    /// Seconds.
    float time = 0.5f;
    int shadowCount = 4;

    void Initialize(Mesh* mesh, Material* material);
    /// Records `pose` and draws the shadows.
    void Update(const Matrix4& pose);

    /// Every entry on its own, without clamping `t`.
    static Matrix4 MatrixLerp(const Matrix4& from, const Matrix4& to, float t);

    const ExposedQueue<Element>& Records() const { return _positions; }

private:
    Ref<Mesh> _mesh;
    Ref<Material> _material;
    ExposedQueue<Element> _positions;
    MaterialPropertyBlock _block;
    PropertyId _colorId;
};

}  // namespace Varkel
