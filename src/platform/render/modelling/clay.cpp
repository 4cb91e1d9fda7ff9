/*
 * Turns lumps into a triangle mesh and cuts skinned meshes into closed pieces. `Field` answers how
 * far a point is from the blended lumps, and `SurfaceNet` samples it on a grid, creates vertices
 * where the sign changes and joins them with quads. Each new vertex is settled on the surface and
 * then painted from the lumps near it. `CutPiece` works on any skin with bone weights: it copies
 * the triangles of some bones, finds the edges that the cut opened and closes them with fans.
 */
#include "platform/render/modelling/clay.h"

#include <algorithm>
#include <set>

namespace Varkel {
namespace {

// A quarter of the largest float, so that the difference between `kFar` and `-kFar` is still
// finite.
constexpr float kFar = kFloatMax / 4;
constexpr float kCellsPerRadius = 2.2f;
constexpr float kMostCellsAcross = 200;
/// A bone's hold on the skin fades over this share of its lump's thickness.
constexpr float kWeightReach = 1.3f;

// A minimum that dips where both values are close. Equal values with a width of 0.4 come out lower
// by 0.16 / 1.6 = 0.1, a quarter of the width. With a width of 0 the overlap is never positive, so
// this is the plain minimum and nothing is divided by zero.
float SmoothMin(float a, float b, float width) {
    const float overlap = width - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * width) : 0);
}

float Least(Vector3 v) {
    return std::min({v.x, v.y, v.z});
}

/// A lump prepared for measuring.
struct Solid : Lump {
    explicit Solid(const Lump& lump) : Lump(lump), toLocal(glm::inverse(lump.placement)) {
        const auto scaleOf = [&](int axis) { return Length(Vector3(placement[axis])); };
        // Distances are measured in the lump's own space; multiplying by the smallest axis scale
        // brings them back without overstating the stretched axes. The placement must be
        // invertible.
        scale = Least({scaleOf(0), scaleOf(1), scaleOf(2)});
        thickness = (Least(core) + std::min(bottomRadius, topRadius)) * scale;
    }

    /// Negative inside. A stretched lump reports less than the true distance, never more.
    float Distance(Vector3 point) const {
        const Vector3 local = toLocal * Vector4(point, 1);
        const Vector3 beyond = glm::abs(local) - core;
        // Runs from 0 at the bottom to 1 at the top: with a core of 2, a local y of 1 gives 0.75.
        // A core without height uses the bottom radius alone.
        const float height = core.y > 0 ? std::clamp(0.5f + 0.5f * local.y / core.y, 0.0f, 1.0f) : 0;
        // Outside the core this is the distance to it; inside, minus the depth below the nearest
        // face.
        const float toCore = Length(glm::max(beyond, 0.0f)) - std::max(Least(-beyond), 0.0f);
        return (toCore - bottomRadius - (topRadius - bottomRadius) * height) * scale;
    }

    glm::mat4x3 toLocal;
    float scale;
    float thickness;
};

/// The signed distance to the blended lumps.
class Field {
public:
    explicit Field(std::span<const Lump> lumps) : _solids(lumps.begin(), lumps.end()) {
        // The body comes first, then what stands apart from it, then the carving.
        std::ranges::stable_sort(_solids, {}, [](const Solid& solid) { return solid.subtract ? 2 : int{solid.apart}; });
    }

    const std::vector<Solid>& Solids() const { return _solids; }

    // `strand` collects the current strand, `body` blends the strands that are not apart, and
    // `all` is the result so far. An apart strand blends with `body` and joins `all` by a plain
    // minimum, which keeps fingers from blending with each other.
    float Distance(Vector3 point) const {
        float body = kFar, all = kFar, strand = kFar;
        for (size_t i = 0; i < _solids.size(); ++i) {
            const Solid& solid = _solids[i];
            strand = std::min(strand, solid.Distance(point));
            // Waits for the strand's last lump, whose flags and `smooth` then count for the whole
            // strand.
            if (i + 1 < _solids.size() && _solids[i + 1].strand == solid.strand) continue;
            if (solid.subtract) {
                // Carving is a smooth maximum of `all` and the negated strand. At a point 1 deep
                // in the body and 0.2 deep in the carving lump, without smoothing, the result is
                // 0.2, which is outside.
                all = -SmoothMin(-all, strand, solid.smooth);
            } else if (solid.apart) {
                all = std::min(all, SmoothMin(body, strand, solid.smooth));
            } else {
                all = body = SmoothMin(body, strand, solid.smooth);
            }
            strand = kFar;
        }
        return all;
    }

    /// Moves `point` onto the surface, at most `limit` at a time, and returns the normal there.
    Vector3 Settle(Vector3& point, float limit) const {
        const float step = limit * 0.2f;
        Vector3 normal(0, 1, 0);
        for (int round = 0; round < 2; ++round) {
            Vector3 slope(0);
            float distance = 0;
            // Four corners of a tetrahedron yield both slope and mean distance from four samples.
            // The corners add up to zero, so a constant field gives no slope.
            for (const Vector3& corner : {Vector3(1, -1, -1), {-1, -1, 1}, {-1, 1, -1}, {1, 1, 1}}) {
                const float sample = Distance(point + corner * step);
                slope += corner * (sample / (4 * step));
                distance += sample / 4;
            }
            const float steepness = Length(slope);
            // Where the slopes cancel out there is no direction to go; the normal of the round
            // before is kept, or straight up in the first.
            if (steepness < 1e-4f) break;
            normal = slope / steepness;
            // Dividing by the steepness makes up for stretched lumps that report too little: 0.1
            // at a steepness of 0.5 is a step of 0.2.
            point -= normal * std::clamp(distance / steepness, -limit, limit);
        }
        return normal;
    }

private:
    std::vector<Solid> _solids;
};

/// Puts a vertex in each grid cell that the surface crosses and a quad across each grid edge that it crosses.
class SurfaceNet {
public:
    SurfaceNet(const Field& field, float cell) : _field(field) {
        Vector3 low(kFar), high(-kFar);
        float thinnest = kFar;
        for (const Solid& solid : field.Solids()) {
            // Carving cannot enlarge the surface, so it needs no room in the grid.
            if (solid.subtract) continue;
            const Vector3 half = solid.core + std::max(solid.bottomRadius, solid.topRadius);
            Vector3 reach(solid.smooth / solid.scale);
            // Adding up the absolute axes gives the upright box round a turned lump; the start
            // value leaves room for the fillet.
            for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(solid.placement[axis])) * half[axis];
            low = glm::min(low, Vector3(solid.placement[3]) - reach);
            high = glm::max(high, Vector3(solid.placement[3]) + reach);
            thinnest = std::min(thinnest, solid.thickness);
        }
        // An extent of 10 gets cells of at least 10 / 200 = 0.05, even if the caller or a thin
        // lump asks for finer ones. This bounds the memory for the samples.
        _cell = std::max(cell > 0 ? cell : thinnest / kCellsPerRadius, -Least(low - high) / kMostCellsAcross);
        // The four extra samples leave more than one cell free on each side. An extent of 2 with
        // cells of 0.5 gets 8 samples spanning 3.5, so 0.75 on either side.
        _size = Vector3Int((high - low) / _cell) + 4;
        _origin = (low + high - Vector3(_size - 1) * _cell) / 2.0f;  // Centred, so a symmetric model stays so.
        _stride = {1, _size.x, _size.x * _size.y};
        _samples.resize(static_cast<size_t>(_stride.z) * _size.z);
        _vertexOfCell.resize(_samples.size(), -1);
    }

    MeshData Build() {
        Sample({1, 1, 1}, _size - 1);
        for (int z = 0; z < _size.z - 1; ++z) {
            for (int y = 0; y < _size.y - 1; ++y) {
                for (int x = 0; x < _size.x - 1; ++x) AddQuadsAt({x, y, z});
            }
        }
        return std::move(_mesh);
    }

private:
    int IndexOf(Vector3Int at) const { return at.x + at.y * _stride.y + at.z * _stride.z; }

    /// Fills the samples from `low` up to `high`, measuring only once where the surface cannot be. The outermost
    /// samples stay 0, which counts as outside, so the skin always closes.
    void Sample(Vector3Int low, Vector3Int high) {
        const Vector3Int count = high - low;
        const float distance = _field.Distance(_origin + Vector3(low + high - 1) * (_cell / 2));
        // Compares the distance at the block's centre with half its diagonal. This holds as long
        // as the field changes no faster than the point moves. The fill is only a rough distance,
        // but later steps read just its sign. A single sample has no diagonal, so it always ends
        // the recursion here.
        if (std::abs(distance) >= Length(Vector3(count - 1)) * (_cell / 2)) {
            for (int z = low.z; z < high.z; ++z) {
                for (int y = low.y; y < high.y; ++y) std::fill_n(&_samples[IndexOf({low.x, y, z})], count.x, distance);
            }
            return;
        }
        const int axis = count.x >= count.y && count.x >= count.z ? 0 : count.y >= count.z ? 1 : 2;
        Vector3Int firstHigh = high, secondLow = low;
        // At least two samples remain along the longest axis, so neither half is empty: 3 splits
        // into 1 and 2.
        firstHigh[axis] = secondLow[axis] = low[axis] + count[axis] / 2;
        Sample(low, firstHigh);
        Sample(secondLow, high);
    }

    void AddQuadsAt(Vector3Int at) {
        const int index = IndexOf(at);
        const bool inside = _samples[index] < 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (inside == (_samples[index + _stride[axis]] < 0)) continue;
            Vector3Int u(0), v(0);
            u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
            // Swapping reverses the corners, so that the front faces outwards whichever end of the
            // edge is inside.
            if (!inside) std::swap(u, v);
            // These are the four cells round the edge. One end is inside and therefore off the
            // grid's border, so stepping back by one along the other axes stays within the grid.
            AddQuad({VertexIn(at - u - v), VertexIn(at - v), VertexIn(at), VertexIn(at - u)});
        }
    }

    void AddQuad(std::array<int, 4> corners) {
        const auto diagonal = [&](int i) {
            return Distance(_mesh.vertices[corners[i]], _mesh.vertices[corners[i + 2]]);
        };
        // Splits along the shorter diagonal. Rotating by one moves it between corners 0 and 2 and
        // keeps the winding.
        if (diagonal(1) < diagonal(0)) std::ranges::rotate(corners, corners.begin() + 1);
        // One corner decides for both triangles, so a quad is not torn between sub-meshes.
        // Sub-mesh numbers must not be negative.
        const int subMesh = _subMeshOfVertex[corners[0]];
        if (subMesh >= _mesh.SubMeshCount()) _mesh.subMeshes.resize(subMesh + 1);
        for (int corner : {0, 1, 2, 0, 2, 3}) _mesh.subMeshes[subMesh].push_back(corners[corner]);
    }

    int VertexIn(Vector3Int cell) {
        int& vertex = _vertexOfCell[IndexOf(cell)];
        // Quads share the vertex of a cell, which joins them into one skin.
        if (vertex >= 0) return vertex;
        vertex = _mesh.VertexCount();
        // The vertex starts in the middle of its cell. Normal, position and the values from
        // `Paint` are added together, so the channels stay equally long.
        Vector3 point = _origin + (Vector3(cell) + 0.5f) * _cell;
        _mesh.normals.push_back(_field.Settle(point, _cell));
        _mesh.vertices.push_back(point);
        Paint(point);
        return vertex;
    }

    /// Gives the newest vertex its colour, bones and sub-mesh.
    void Paint(Vector3 point) {
        const std::vector<Solid>& solids = _field.Solids();
        _distances.clear();
        for (const Solid& solid : solids) _distances.push_back(solid.subtract ? kFar : solid.Distance(point));
        const auto least = std::ranges::min_element(_distances);
        const Solid& nearest = solids[least - _distances.begin()];

        Color color = kClear;
        float paint = 0;
        _holds.clear();
        for (size_t i = 0; i < solids.size(); ++i) {
            const Solid& solid = solids[i];
            // Keeps a finger from taking colour or bones from the finger beside it. The nearest
            // lump is never skipped, so `paint` is at least 1 when it divides below.
            if (solid.subtract || (nearest.apart && solid.apart && solid.strand != nearest.strand)) continue;
            const float further = _distances[i] - *least;
            // Colours mix only within half a cell: with cells of 0.2, a lump 0.05 further away
            // than the nearest counts half.
            const float share = std::max(1 - further / (_cell / 2), 0.0f);
            color = color + solid.color * share;
            paint += share;
            const float hold = 1 - further / (kWeightReach * std::min(solid.thickness, nearest.thickness));
            // The fourth power favours the nearest bone: halfway through the reach, the hold is
            // 0.0625.
            if (solid.bone >= 0 && hold > 0) AddHold(solid.bone, hold * hold * hold * hold);
        }
        _mesh.colors.push_back(color * (1 / paint));
        _mesh.boneWeights.push_back(StrongestHolds());
        _subMeshOfVertex.push_back(nearest.subMesh);
    }

    void AddHold(int bone, float strength) {
        const auto known = std::ranges::find(_holds, bone, &Hold::bone);
        if (known == _holds.end()) {
            _holds.push_back({bone, strength});
        } else {
            // Several lumps of one bone count once, by their strongest hold, so splitting a limb
            // into more lumps does not add weight.
            known->strength = std::max(known->strength, strength);
        }
    }

    BoneWeight StrongestHolds() {
        if (_holds.empty()) return {{0}, {1}};
        std::ranges::sort(_holds, std::greater(), &Hold::strength);
        // Cuts off weaker bones or fills up with holds of strength 0. Strengths of 1 and 0.0625
        // become weights of about 0.94 and 0.06, heaviest first, which `CutPiece` relies on.
        _holds.resize(4);
        const float total = _holds[0].strength + _holds[1].strength + _holds[2].strength + _holds[3].strength;
        BoneWeight result;
        for (int i = 0; i < 4; ++i) {
            result.bones[i] = _holds[i].bone;
            result.weights[i] = _holds[i].strength / total;
        }
        return result;
    }

    struct Hold {
        int bone = 0;
        float strength = 0;
    };

    const Field& _field;
    float _cell;
    Vector3 _origin;
    Vector3Int _size;
    Vector3Int _stride;
    std::vector<float> _samples;
    // Holds -1 until the cell has a vertex.
    std::vector<int> _vertexOfCell;
    std::vector<int> _subMeshOfVertex;
    // Like `_holds`, refilled for each vertex and kept only to reuse its memory.
    std::vector<float> _distances;
    std::vector<Hold> _holds;
    MeshData _mesh;
};

// `from` and `to` may be the same mesh, as in `CapOpenings`. Channels that are empty in `from` are
// left out.
int CopyVertex(const MeshData& from, int index, MeshData& to) {
    const auto copy = [&]<class T>(std::vector<T> MeshData::*channel) {
        if (!(from.*channel).empty()) (to.*channel).push_back(T((from.*channel)[index]));
    };
    copy(&MeshData::vertices);
    copy(&MeshData::normals);
    copy(&MeshData::uvs);
    copy(&MeshData::colors);
    copy(&MeshData::boneWeights);
    return to.VertexCount() - 1;
}

using Edge = std::pair<int, int>;

// Neighbouring triangles run along a shared edge in opposite directions and cancel out; what
// remains is the rim. Triangles (0, 1, 2) and (2, 1, 3) leave 0-1, 1-3, 3-2 and 2-0. The list must
// hold whole triangles.
std::set<Edge> OpenEdges(const std::vector<int>& triangles) {
    std::set<Edge> open;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const int from = triangles[i], to = triangles[i % 3 == 2 ? i - 2 : i + 1];
        if (open.erase({to, from}) == 0) open.insert({from, to});
    }
    return open;
}

/// Closes each loop of `open` with a fan.
void CapOpenings(MeshData& mesh, std::set<Edge> open) {
    while (!open.empty()) {
        std::vector<Edge> loop;
        // Follows the rim from the end of one edge to an edge that starts there, until none is
        // left to continue with.
        for (auto edge = open.begin(); edge != open.end(); edge = open.lower_bound({loop.back().second, 0})) {
            if (!loop.empty() && edge->first != loop.back().second) break;
            loop.push_back(*edge);
            open.erase(edge);
        }
        // Copying a rim vertex gives the hub colour and bone weights, and a normal of its own that
        // leaves the rim's shading alone.
        const int hub = CopyVertex(mesh, loop[0].first, mesh);
        Vector3 sum(0), area(0);
        for (const auto& [from, to] : loop) {
            sum += mesh.vertices[from];
            area += Cross(mesh.vertices[to] - mesh.vertices[hub], mesh.vertices[from] - mesh.vertices[hub]);
            // Runs against the rim's direction, so the cap's winding matches the triangles next to
            // it.
            mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {to, from, hub});
        }
        mesh.vertices[hub] = sum / static_cast<float>(loop.size());
        mesh.normals[hub] = Normalize(area);
    }
}

}  // namespace

MeshData BlendLumps(std::span<const Lump> lumps, float cell) {
    // Also true for no lumps at all, so the grid and `Paint` can count on at least one solid that
    // adds.
    if (std::ranges::all_of(lumps, &Lump::subtract)) return {};
    const Field field(lumps);
    MeshData mesh = SurfaceNet(field, cell).Build();
    // Without bones each vertex would hang on bone 0; an empty channel marks the mesh as not
    // skinned.
    if (std::ranges::none_of(lumps, [](const Lump& lump) { return lump.bone >= 0; })) mesh.boneWeights.clear();
    return mesh;
}

MeshData CutPiece(const MeshData& skin, std::span<const int> bones) {
    MeshData piece;
    piece.bindPoses = skin.bindPoses;
    piece.boneNames = skin.boneNames;
    if (skin.boneWeights.empty()) return piece;

    std::vector<int> copyOf(skin.vertices.size(), -1);
    for (const std::vector<int>& indices : skin.subMeshes) {
        // Added even if it stays empty, so sub-mesh numbers still match the skin's materials.
        std::vector<int>& kept = piece.subMeshes.emplace_back();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // One corner decides, so the pieces of a skin never share or lose a triangle.
            if (std::ranges::count(bones, skin.boneWeights[indices[i]].bones[0]) == 0) continue;
            for (int corner : std::span(&indices[i], 3)) {
                if (copyOf[corner] < 0) copyOf[corner] = CopyVertex(skin, corner, piece);
                kept.push_back(copyOf[corner]);
            }
        }
    }

    // Seams that were open in the whole skin, such as a box's creases, are not wounds.
    std::set<Edge> wounds = OpenEdges(piece.Triangles());
    // A corner that is not in the piece maps to -1, so its edge matches none of the wounds.
    for (const auto& [from, to] : OpenEdges(skin.Triangles())) wounds.erase({copyOf[from], copyOf[to]});
    CapOpenings(piece, std::move(wounds));
    return piece;
}

}  // namespace Varkel
