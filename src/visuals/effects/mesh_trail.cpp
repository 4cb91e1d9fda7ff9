/*
 * Keeps a queue of timed poses and draws faded copies of a mesh along it. Initialize sets what is
 * drawn; Update then adds the current pose, drops records older than `time` and walks back from
 * the newest to place the shadows. The newest record is kept whatever its age, so the walk has a
 * start.
 */
#include "visuals/effects/mesh_trail.h"

#include "platform/reflect/describe.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh.h"
#include "platform/scene/time.h"

namespace Varkel {

VARKEL_FIELDS(MeshTrail, color, _mesh, _material, time, shadowCount);

void MeshTrail::Initialize(Mesh* mesh, Material* material) {
    _mesh = mesh;
    _material = material;
    _block = {};
    _colorId = "_Color";
}

void MeshTrail::Update(const Matrix4& pose) {
    const auto now = static_cast<float>(Time::Now());
    _positions.Enqueue({pose, now});
    while (_positions.Count() >= 2 && _positions.Peek().time < now - time) _positions.Dequeue();
    if (shadowCount < 1 || !_mesh || !_material) return;

    const float step = shadowCount == 1 ? 1 : 1 / static_cast<float>(shadowCount - 1);
    // One walk from the newest record towards older ones serves every shadow.
    int b = _positions.Count() - 1;
    float c = _positions[b].time;
    float t = now;
    for (int i = 0; i < shadowCount; ++i) {
        // With a `time` of 0.5 and four shadows they stand 0.125, 0.25, 0.375 and 0.5 seconds
        // back, coloured at 0, 1/3, 2/3 and 1.
        t -= time / static_cast<float>(shadowCount);
        int e = b;
        while (c > t && e > 0) c = _positions[--e].time;
        Matrix4 shadow = _positions[b].m;
        if (e != b) {
            // Both differences are negative, so the share comes out positive: from a record at 10
            // to one at 9.8, a shadow at 9.85 lies 0.75 of the way.
            const float span = _positions[e].time - _positions[b].time;
            // Records of a stopped clock share one time: take the older.
            shadow = span != 0 ? MatrixLerp(_positions[b].m, _positions[e].m, (t - _positions[b].time) / span)
                               : _positions[e].m;
            b = e;
        }
        _block.SetColor(_colorId, color.Evaluate(step * static_cast<float>(i)));
        Engine::Get<Graphics>().DrawMesh(*_mesh, shadow, *_material, 0, 0, _block);
    }
}

Matrix4 MeshTrail::MatrixLerp(const Matrix4& from, const Matrix4& to, float t) {
    Matrix4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            result[column][row] = from[column][row] + (to[column][row] - from[column][row]) * t;
        }
    }
    return result;
}

}  // namespace Varkel
