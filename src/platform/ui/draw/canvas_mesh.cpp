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

    Batch& batch = EarliestBatchFor(std::span(&area, 1), picture, depthTest);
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
    const bool keepsUpright = transform[0][1] == 0 && transform[1][0] == 0;
    std::vector<Rect> areas;
    for (const Batch& batch : other._batches) {
        areas.clear();
        for (const Rect& area : batch.covered) {
            const Vector2 a = ToVector2(MultiplyPoint(transform, ToVector3(area.Min())));
            const Vector2 b = ToVector2(MultiplyPoint(transform, ToVector3(area.Max())));
            areas.push_back(Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
        }
        // Areas in another plane cover everything.
        if (!keepsUpright) areas.assign({Rect::FromMinMax(Vector2(-kEverywhere), Vector2(kEverywhere))});

        Batch& into = EarliestBatchFor(areas, batch.picture, batch.depthTest);
        if (batch.picture) into.picture = batch.picture;
        into.covered.insert(into.covered.end(), areas.begin(), areas.end());
        for (const uint32_t index : batch.indices) into.indices.push_back(first + index);
    }
}

CanvasMesh::Batch& CanvasMesh::EarliestBatchFor(std::span<const Rect> areas, const Texture* picture, bool depthTest) {
    // A shape may move ahead of anything that it does not touch.
    Batch* earliest = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        const bool picturesAgree = !picture || !batch->picture || batch->picture == picture;
        if (picturesAgree && batch->depthTest == depthTest) earliest = &*batch;
        const auto touches = [&](const Rect& other) {
            return std::ranges::any_of(areas, [&](const Rect& area) { return other.Overlaps(area); });
        };
        if (std::ranges::any_of(batch->covered, touches)) break;
    }
    return earliest ? *earliest : _batches.emplace_back(Batch{.depthTest = depthTest});
}

}  // namespace Varkel
