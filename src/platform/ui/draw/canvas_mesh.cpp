/*
 * Sorts the triangles of a canvas into batches without changing what appears on top. `Add` takes
 * one shape and `Append` a whole other mesh; both ask `EarliestBatchFor` where the triangles may
 * go, then number the pictures through `SlotOf`. The batches share one list of vertices and hold
 * indices into it. Each batch also records the areas it covers, against which later shapes are
 * tested.
 */
#include "platform/ui/draw/canvas_mesh.h"

#include <algorithm>

namespace Varkel {
namespace {

constexpr float kEverywhere = 1e30f;

std::span<const Texture* const> AsPictures(const Texture* const& picture) {
    return picture ? std::span(&picture, 1) : std::span<const Texture* const>();
}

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

    Batch& batch = EarliestBatchFor(std::span(&area, 1), AsPictures(picture), depthTest);
    const float slot = picture ? SlotOf(batch, picture) : 0;
    batch.covered.push_back(area);
    // Has to run before the vertices are appended: with 8 already stored, index 2 becomes 10.
    for (const uint32_t index : indices) batch.indices.push_back(uint32_t(_vertices.size()) + index);
    for (CanvasVertex vertex : vertices) {
        vertex.slot = slot;
        _vertices.push_back(vertex);
    }
}

void CanvasMesh::Append(const CanvasMesh& other, const Matrix4& transform) {
    const auto first = uint32_t(_vertices.size());
    for (CanvasVertex vertex : other._vertices) {
        vertex.position = MultiplyPoint(transform, vertex.position);
        _vertices.push_back(vertex);
    }
    // Zeros here mean no turn or slant within the plane. A scale may still be negative and swap
    // the corners, so the areas below are put in order again with min and max.
    const bool keepsUpright = transform[0][1] == 0 && transform[1][0] == 0;
    std::vector<Rect> areas;
    std::vector<float> slots;
    for (const Batch& batch : other._batches) {
        areas.clear();
        for (const Rect& area : batch.covered) {
            const Vector2 a = ToVector2(MultiplyPoint(transform, ToVector3(area.Min())));
            const Vector2 b = ToVector2(MultiplyPoint(transform, ToVector3(area.Max())));
            areas.push_back(Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
        }
        // Areas in another plane cover everything.
        if (!keepsUpright) areas.assign({Rect::FromMinMax(Vector2(-kEverywhere), Vector2(kEverywhere))});

        // Looked up anew for each batch, since growing `_batches` can move its elements.
        Batch& into = EarliestBatchFor(areas, batch.pictures, batch.depthTest);
        slots.clear();
        for (const Texture* picture : batch.pictures) slots.push_back(SlotOf(into, picture));
        into.covered.insert(into.covered.end(), areas.begin(), areas.end());
        for (const uint32_t index : batch.indices) {
            into.indices.push_back(first + index);
            // Each vertex belongs to one batch, so it is renumbered from its old slot, however often it is used.
            if (!slots.empty()) _vertices[first + index].slot = slots[size_t(other._vertices[index].slot)];
        }
    }
}

// Walks back from the newest batch to the first that touches the areas, remembering the earliest
// that fits. The touching batch itself still qualifies, because its new triangles are drawn after
// those it has. Of batches 0 to 2, if 2 is clear of the areas and 1 touches them, 1 is taken if it
// fits, otherwise 2 if that fits, and 0 is not considered.
CanvasMesh::Batch& CanvasMesh::EarliestBatchFor(std::span<const Rect> areas, std::span<const Texture* const> pictures,
                                                bool depthTest) {
    const auto hasRoom = [&](const Batch& batch) {
        const auto isNew = [&](const Texture* picture) {
            return std::ranges::find(batch.pictures, picture) == batch.pictures.end();
        };
        // With 3 pictures in the batch, one new picture fits but two do not.
        return batch.pictures.size() + size_t(std::ranges::count_if(pictures, isNew)) <= kPictureSlots;
    };
    // A shape may move ahead of anything that it does not touch.
    Batch* earliest = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        if (batch->depthTest == depthTest && hasRoom(*batch)) earliest = &*batch;
        const auto touches = [&](const Rect& other) {
            return std::ranges::any_of(areas, [&](const Rect& area) { return other.Overlaps(area); });
        };
        if (std::ranges::any_of(batch->covered, touches)) break;
    }
    return earliest ? *earliest : _batches.emplace_back(Batch{.depthTest = depthTest});
}

// Relies on `EarliestBatchFor` having left room, as the limit is not checked here.
float CanvasMesh::SlotOf(Batch& batch, const Texture* picture) {
    const auto found = std::ranges::find(batch.pictures, picture);
    if (found != batch.pictures.end()) return float(found - batch.pictures.begin());
    batch.pictures.push_back(picture);
    return float(batch.pictures.size() - 1);
}

}  // namespace Varkel
