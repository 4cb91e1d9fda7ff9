#include "platform/ui/draw/canvas_mesh.h"

#include <algorithm>

namespace Varkel {
namespace {

constexpr float kEverywhere = 1e30f;

}  // namespace

void CanvasMesh::Add(std::span<const CanvasVertex> vertices, std::span<const uint32_t> indices, const Texture* picture,
                     bool depthTest) {
    if (indices.empty()) return;

    Vector2 min(kInfinity);
    Vector2 max(-kInfinity);
    for (const CanvasVertex& vertex : vertices) {
        min = glm::min(min, ToVector2(vertex.position));
        max = glm::max(max, ToVector2(vertex.position));
    }
    const Rect area = Rect::FromMinMax(min, max);

    Batch& batch = EarliestBatchFor(area, picture, depthTest);
    if (picture) batch.picture = picture;
    batch.covered.push_back(area);
    for (const uint32_t index : indices) batch.indices.push_back(uint32_t(_vertices.size()) + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void CanvasMesh::Append(const CanvasMesh& other, const Matrix4& transform) {
    const auto first = uint32_t(_vertices.size());
    for (CanvasVertex vertex : other._vertices) {
        vertex.position = MultiplyPoint(transform, vertex.position);
        _vertices.push_back(vertex);
    }
    for (const Batch& batch : other._batches) {
        Batch* last = _batches.empty() ? nullptr : &_batches.back();
        const bool joins = last && last->depthTest == batch.depthTest &&
                           (!batch.picture || !last->picture || batch.picture == last->picture);
        Batch& into = joins ? *last : _batches.emplace_back(Batch{.depthTest = batch.depthTest});
        if (batch.picture) into.picture = batch.picture;
        for (const uint32_t index : batch.indices) into.indices.push_back(first + index);
        // The other mesh's areas are in another space, so they count as covering everything.
        into.covered.assign({Rect::FromMinMax(Vector2(-kEverywhere), Vector2(kEverywhere))});
    }
}

CanvasMesh::Batch& CanvasMesh::EarliestBatchFor(const Rect& area, const Texture* picture, bool depthTest) {
    // A shape may move ahead of anything that it does not touch.
    Batch* earliest = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        const bool picturesAgree = !picture || !batch->picture || batch->picture == picture;
        if (picturesAgree && batch->depthTest == depthTest) earliest = &*batch;
        if (std::ranges::any_of(batch->covered, [&](const Rect& other) { return other.Overlaps(area); })) break;
    }
    return earliest ? *earliest : _batches.emplace_back(Batch{.depthTest = depthTest});
}

}  // namespace Varkel
