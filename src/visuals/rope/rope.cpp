/*
 * Feeds one list of points to both the drawn line and the physics chain, whose links are the
 * line's own pieces.
 */
#include "visuals/rope/rope.h"

#include "core/geometry/line_renderer_plus.h"
#include "platform/reflect/describe.h"
#include "visuals/rope/rope_physics.h"

namespace Varkel {

VARKEL_FIELDS(Rope, line, physics, pointPositions, linkCount, thickness);

void Rope::SetLinkCount(int value) {
    // Clamped before the comparison, so asking a one-link rope for 0 links rebuilds nothing.
    value = std::max(1, value);
    if (value != linkCount) Reconstruct(value);
}

void Rope::SetThickness(float value) {
    value = std::max(0.f, value);
    if (value != thickness) SetPoints(pointPositions, value);
}

void Rope::Reconstruct(int count) {
    linkCount = count;
    thickness = 1;
    // Build lays out a straight rope only when the list is empty.
    pointPositions.clear();
    Build();
}

void Rope::SetPoints(std::vector<Vector2> points, float newThickness) {
    pointPositions = std::move(points);
    thickness = newThickness;
    physics->UpdatePoints(pointPositions, thickness);
    line->Initialize(pointPositions, 2 * thickness);
}

void Rope::OnFirstFrame() {
    if (physics->linkTransforms.empty()) Build();
}

void Rope::Build() {
    if (pointPositions.empty()) {
        // Two links at thickness 1 give three points, at x 0, 2 and 4.
        for (int k = 0; k <= linkCount; ++k) pointPositions.emplace_back(2 * thickness * static_cast<float>(k), 0);
    }
    // The line comes first because its pieces become the links, and their number then replaces
    // `linkCount`.
    line->Initialize(pointPositions, 2 * thickness);
    physics->Construct(line->GetPieces());
    linkCount = physics->linkCount;
    physics->UpdatePoints(pointPositions, thickness);
}

}  // namespace Varkel
