/*
 * Goes through the vertices once and merges each removable one into a neighbour, which deletes the
 * triangles they share. `_corners` maps each vertex to the triangle corners that use it and must
 * match the index lists after every edit, since both tests and edits rely on it. A vertex goes
 * only if its triangles form a single fan, the border of an open fan is nearly straight, and the
 * normals differ little. The working lists are members reused between calls, so one instance
 * handles one mesh at a time.
 */
#include "characters/slicing/simplifier.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace Varkel::Kolvark {
namespace {

using Link = std::pair<int, int>;

// Fills the hole with the last element, so the order is not kept. An empty list is left alone,
// which lets a mesh without uvs, normals or colors pass through `RemoveVertex`.
template <class T>
void SwapRemove(std::vector<T>& list, std::size_t index) {
    if (list.empty()) return;
    list[index] = list.back();
    list.pop_back();
}

}  // namespace

Simplifier& Simplifier::Shared() {
    return Engine::Get<Simplifier>();
}

void Simplifier::Simplify(MeshBuilder& meshBuilder, float maxCurvatureChange) {
    _mesh = &meshBuilder;
    PrepareVertexData();
    for (int vertex = 0; vertex < std::ssize(_mesh->vertices);) {
        // A removal moves the last vertex into this slot.
        if (!TryRemove(vertex, maxCurvatureChange)) ++vertex;
    }
}

void Simplifier::PrepareVertexData() {
    _corners.resize(std::max(_corners.size(), _mesh->vertices.size()));
    for (auto& corners : _corners) corners.clear();
    for (int subMesh = 0; subMesh < _mesh->subTriangles.Count(); ++subMesh) {
        for (TriangleInfo corner{subMesh, 0}; corner.indexAtTri < std::ssize(_mesh->subTriangles.array[subMesh]);
             ++corner.indexAtTri) {
            _corners[VertexAt(corner)].push_back(corner);
        }
    }
}

bool Simplifier::TryRemove(int vertex, float maxCurvatureChange) {
    if (_corners[vertex].size() > kCollapseTriangleLimit) return false;
    const std::optional<Chain> chain = TryFormChain(vertex);
    if (!chain || (chain->first != chain->last && !IsChainSemiCircular(vertex, *chain))) return false;
    if (!IsMaxCurvatureChangeBelowLimit(vertex, chain->last, maxCurvatureChange)) return false;
    Collapse(vertex, chain->last);
    RemoveVertex(vertex);
    return true;
}

/// Nothing unless the triangles round the vertex form one fan.
std::optional<Simplifier::Chain> Simplifier::TryFormChain(int vertex) {
    _links.clear();
    for (const TriangleInfo corner : _corners[vertex]) {
        // Each triangle links its other two corners in winding order: (v, 1, 2) and (v, 2, 3) link
        // 1 to 2 and 2 to 3, a chain from 1 to 3. Two links from the same neighbour mean that the
        // surface branches, so the vertex stays.
        const int from = VertexAt(corner.Next(1));
        if (from == vertex || std::ranges::count(_links, from, &Link::first)) return std::nullopt;
        _links.emplace_back(from, VertexAt(corner.Next(2)));
    }
    if (_links.empty()) return std::nullopt;

    const auto loose = std::ranges::find_if(
        _links, [this](Link link) { return !std::ranges::count(_links, link.first, &Link::second); });
    const int first = loose == _links.end() ? _links.front().first : loose->first;
    int last = first;
    for (std::size_t walked = 0; walked < _links.size(); ++walked) {
        const auto link = std::ranges::find(_links, last, &Link::first);
        // One walk must use all the links; running out or returning to the start early means that
        // there are separate fans.
        if (link == _links.end() || (walked > 0 && last == first)) return std::nullopt;
        last = link->second;
    }
    const bool endsInsideItself = last != first && std::ranges::count(_links, last, &Link::first);
    return endsInsideItself ? std::nullopt : std::optional(Chain{first, last});
}

bool Simplifier::IsChainSemiCircular(int vertex, Chain chain) const {
    const auto toward = [&](int other) { return Normalize(_mesh->vertices[other] - _mesh->vertices[vertex]); };
    // The cosine must be below -0.999, which allows about 2.6 degrees off a straight line.
    return Dot(toward(chain.first), toward(chain.last)) + 1 < kEpsilon;
}

/// Compares the triangles that a collapse onto `target` keeps with those that it deletes.
bool Simplifier::IsMaxCurvatureChangeBelowLimit(int vertex, int target, float limit) const {
    bool compared = false;
    for (const TriangleInfo kept : _corners[vertex]) {
        if (Touches(kept, target)) continue;
        for (const TriangleInfo deleted : _corners[vertex]) {
            if (!Touches(deleted, target)) continue;
            if ((1 - Dot(TriangleNormal(kept), TriangleNormal(deleted))) * 0.5f > limit) return false;
            compared = true;
        }
    }
    // False when nothing is kept or nothing deleted, so a vertex with a lone triangle stays.
    return compared;
}

void Simplifier::Collapse(int removed, int replacement) {
    while (!_corners[removed].empty()) {
        const TriangleInfo corner = _corners[removed].front();
        if (Touches(corner, replacement)) {
            RemoveTriangle(corner);
        } else {
            VertexAt(corner) = replacement;
            SwapRemove(_corners[removed], 0);
            _corners[replacement].push_back(corner);
        }
    }
}

void Simplifier::RemoveTriangle(TriangleInfo corner) {
    std::vector<int>& indices = _mesh->subTriangles.array[corner.submeshIndex];
    // With 12 indices and a corner at 4, the gap is 3 and the tail 9: entries 9 to 11 move to 3 to
    // 5, and the list shrinks to 9.
    const TriangleInfo gap{corner.submeshIndex, corner.indexAtTri / 3 * 3};
    const TriangleInfo tail{corner.submeshIndex, static_cast<int>(indices.size()) - 3};
    // The corners are unhooked first, while the indices still name the old vertices.
    for (int i = 0; i < 3; ++i) {
        auto& corners = _corners[VertexAt(gap.Next(i))];
        SwapRemove(corners, std::ranges::find(corners, gap.Next(i)) - corners.begin());
    }
    for (int i = 0; i < 3 && gap != tail; ++i) {
        const int moved = VertexAt(tail.Next(i));
        VertexAt(gap.Next(i)) = moved;
        std::ranges::replace(_corners[moved], tail.Next(i), gap.Next(i));
    }
    indices.resize(tail.indexAtTri);
}

void Simplifier::RemoveVertex(int removed) {
    const std::size_t last = _mesh->vertices.size() - 1;
    for (const TriangleInfo corner : _corners[last]) VertexAt(corner) = removed;
    // `Collapse` has emptied the removed vertex's list, so after the swap the moved vertex keeps
    // its corners and the last slot is empty.
    std::swap(_corners[removed], _corners[last]);
    SwapRemove(_mesh->vertices, removed);
    SwapRemove(_mesh->uvs, removed);
    SwapRemove(_mesh->normals, removed);
    SwapRemove(_mesh->colors, removed);
}

bool Simplifier::Touches(TriangleInfo corner, int vertex) const {
    return VertexAt(corner.Next(1)) == vertex || VertexAt(corner.Next(2)) == vertex;
}

Vector3 Simplifier::TriangleNormal(TriangleInfo corner) const {
    const auto position = [&](int steps) { return _mesh->vertices[VertexAt(corner.Next(steps))]; };
    return Normalize(Cross(position(1) - position(0), position(2) - position(0)));
}

}  // namespace Varkel::Kolvark
