/*
 * Turns an outline into a flat list of triangle indices in one of two ways. The simple mode clips
 * ears off `m_temp`, a shrinking list of corner indices. The midpoint modes cut the outline at
 * reflex corners until each part is convex, then fan every part from an added centre. They append
 * new points to `m_points`, and `m_linkedList` grows in step with it, so an index means the same
 * point in both. Every run begins with `ClearResult`, which empties the lists that callers hold
 * references to.
 */
#include "core/geometry/triangulator.h"

#include "core/geometry/geometry_utils.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

// `CalculateArea` has the opposite sign: it is positive for points that run clockwise.
float AnticlockwiseArea(std::span<const Vector2> points) {
    return -GeometryUtils::CalculateArea(points, 0, static_cast<int>(points.size()));
}

}  // namespace

/// One run of the midpoint modes. A part of the polygon is a cycle of links; a cut relinks it for each half in turn.
class Triangulator::TriangulatorWithMidPoints {
public:
    TriangulatorWithMidPoints(Triangulator& owner, bool connectMidPoints)
        : _owner(owner), _connectMidPoints(connectMidPoints) {}

    void Triangulate() {
        const int initialCount = _owner.m_points.Count();
        _owner.m_linkedList.ClearFast();
        // Each point links to the next and the last back to the first: four points give 1, 2, 3,
        // 0.
        for (int i = 0; i < initialCount; ++i) _owner.m_linkedList.Add((i + 1) % initialCount);
        TriangulateRecursive(0, 0);
        for (int i = initialCount; i < _owner.m_points.Count(); ++i) _owner.m_extraPoints.Add(Point(i));
    }

private:
    static constexpr int kMaxDepth = 30;
    // Points made by cuts lie on straight edges, where rounding can make a corner look slightly
    // reflex. Its bisector is then nearly zero, and this limit keeps it from being cut.
    static constexpr float kMinSqrBisector = 1e-5f;

    Vector2 Point(int index) const { return _owner.m_points.array[index]; }
    int Next(int index) const { return _owner.m_linkedList.array[index]; }
    void Link(int from, int to) { _owner.m_linkedList.array[from] = to; }

    // Grows both lists together; adding to only one would shift every later link.
    int AddPoint(Vector2 point, int next) {
        _owner.m_points.Add(point);
        _owner.m_linkedList.Add(next);
        return _owner.m_points.Count() - 1;
    }

    // Walks the cycle from `listHead` to the first corner that can be cut. The cut changes the
    // links, so this walk stops and `Split` walks each half afresh. A cycle without a cut goes to
    // `Fan`.
    void TriangulateRecursive(int listHead, int depth) {
        if (depth == kMaxDepth) return;
        int previous = listHead;
        do {
            const int corner = Next(previous);
            const int across = CutFrom(previous, corner);
            if (across >= 0) return Split(corner, across, depth);
            previous = corner;
        } while (previous != listHead);
        Fan(Next(listHead));
    }

    /// The point made where a reflex corner's bisector meets the outline, or -1.
    int CutFrom(int previous, int corner) {
        const Vector2 toPrevious = Point(previous) - Point(corner);
        const Vector2 toNext = Point(Next(corner)) - Point(corner);
        if (!IsConcav(toPrevious, toNext)) return -1;
        // Scaling `toPrevious` to the length of `toNext` makes their sum halve the angle, and the
        // minus turns it into the polygon. Steps (0, 2) and (1, 0) give -((0, 1) + (1, 0)) = (-1,
        // -1). A step of zero length never gets here, as `IsConcav` is then false.
        const Vector2 bisector = -(toPrevious * Length(toNext) / Length(toPrevious) + toNext);
        return SqrLength(bisector) >= kMinSqrBisector ? FindPointAccross(corner, bisector) : -1;
    }

    int FindPointAccross(int corner, Vector2 bisector) {
        const Vector2 origin = Point(corner);
        ExtraEdgeDetails nearest{.index = -1};
        Vector2 nearestPoint;
        float nearestDistance = kInfinity;
        // Leaves out the two edges that meet at `corner`, which the bisector would hit at the
        // corner itself.
        for (int start = Next(corner); Next(start) != corner; start = Next(start)) {
            const int end = Next(start);
            const float rate = GeometryUtils::LineIntersectionRate(Point(start), Point(end), origin, origin + bisector);
            const Vector2 hit = LerpUnclamped(Point(start), Point(end), rate);
            const float distance = SqrLength(hit - origin);
            // Every test is written so that NaN fails it: parallel edges, and edges that start on the line, give that.
            if (rate >= 0 && rate <= 1 && Dot(hit - origin, bisector) >= 0 && distance < nearestDistance) {
                // The index is the one that `AddPoint` hands out below, so no point may be added
                // in between. In the outline (0,0), (0,3), (2,3), (2,1), (4,1), (4,0), corner 3
                // hits the edge from 5 to 0 at (1,0), giving {6, 5, 0, 0.75}.
                nearest = {_owner.m_points.Count(), start, end, rate};
                nearestPoint = hit;
                nearestDistance = distance;
            }
        }
        if (nearest.index >= 0) {
            _owner.m_extraEdges.Add(nearest);
            Link(nearest.p1, AddPoint(nearestPoint, nearest.p2));
        }
        return nearest.index;
    }

    // Both ends of the cut belong to both halves but have one link each, so the halves are done
    // one after the other. With corner 3 and across 6 in a six-point outline, the first cycle is
    // 3, 4, 5, 6 and the second 3, 6, 0, 1, 2. A middle point follows 6 in the first and 3 in the
    // second.
    void Split(int corner, int across, int depth) {
        const int afterCorner = Next(corner);
        const int afterAcross = Next(across);
        const int middle = _connectMidPoints ? AddPoint((Point(across) + Point(corner)) / 2.f, corner) : -1;

        Link(across, _connectMidPoints ? middle : corner);
        TriangulateRecursive(corner, depth + 1);
        // The second half runs on from `across` along the outline, so its old link must be back
        // before that half is walked.
        Link(across, afterAcross);

        if (_connectMidPoints) Link(middle, across);
        Link(corner, _connectMidPoints ? middle : across);
        TriangulateRecursive(corner, depth + 1);
        Link(corner, afterCorner);
    }

    // Adds one triangle per edge of a convex part, in the part's own direction. The centre's index
    // is taken before the point exists, which holds because the loop adds no points. Cycle 3, 4,
    // 5, 6 with centre 7 gives (7,4,5), (7,5,6), (7,6,3), (7,3,4).
    void Fan(int first) {
        const int centre = _owner.m_points.Count();
        Vector2 sum{0, 0};
        float count = 0;
        int from = first;
        do {
            const int to = Next(from);
            for (int index : {centre, from, to}) _owner.m_indices.Add(index);
            sum += Point(to);
            ++count;
            from = to;
        } while (from != first);
        // The centre is on no outline, so it gets no successor.
        AddPoint(sum / count, -1);
    }

    Triangulator& _owner;
    bool _connectMidPoints;
};

Triangulator& Triangulator::Instance() {
    return Engine::Get<Triangulator>();
}

const ExposedList<int>& Triangulator::Triangulate(Mode mode) {
    TriangulateDirect(mode);
    m_points.ClearFast();
    return m_indices;
}

const ExposedList<int>& Triangulator::Triangulate(std::span<const Vector2> values) {
    ClearResult();
    TriangulateBasic(values);
    m_points.ClearFast();
    return m_indices;
}

// After a midpoint mode, empty `Points` before filling in the next outline, or the created points
// count as corners.
const ExposedList<int>& Triangulator::TriangulateDirect(Mode mode) {
    ClearResult();
    if (m_points.Count() < 3) return m_indices;
    if (mode == Mode::GenerateMidpoints || mode == Mode::GenerateConnectedMidpoints) {
        TriangulatorWithMidPoints(*this, mode == Mode::GenerateConnectedMidpoints).Triangulate();
    } else {
        TriangulateBasic(m_points.Span());
    }
    return m_indices;
}

float Triangulator::Area() const {
    return AnticlockwiseArea(m_points.Span());
}

void Triangulator::ClearResult() {
    m_indices.ClearFast();
    m_extraPoints.ClearFast();
    m_extraEdges.ClearFast();
}

void Triangulator::TriangulateBasic(std::span<const Vector2> points) {
    m_temp.ClearFast();
    for (int i = 0; i < std::ssize(points); ++i) m_temp.Add(i);
    // Written as a negation so that a zero or NaN area takes this branch too.
    if (!(AnticlockwiseArea(points) > 0)) m_temp.Reverse();

    const auto wrap = [this](int position) { return position < m_temp.Count() ? position : 0; };
    // Two rounds without an ear mean that the outline is flat or crosses itself.
    for (int v = m_temp.Count() - 1, misses = 0; m_temp.Count() > 2 && misses < 2 * m_temp.Count();) {
        // Moves one corner on after a miss. After a clip, position `v` holds the old `w`, so that
        // becomes the next `u`: four corners give (3,0,1), then (1,2,3).
        const int u = wrap(v);
        v = wrap(u + 1);
        const int w = wrap(v + 1);
        if (!Snip(points, u, v, w)) {
            ++misses;
            continue;
        }
        for (int position : {u, v, w}) m_indices.Add(m_temp.array[position]);
        m_temp.RemoveAt(v);
        misses = 0;
    }
    // The ears were collected anticlockwise; reversing the whole list turns each triple clockwise,
    // so 3,0,1,1,2,3 becomes 3,2,1,1,0,3.
    m_indices.Reverse();
}

// Tells whether `v` is an ear. `u`, `v` and `w` are positions in `m_temp`, not point indices. The
// cross product is twice the triangle's signed area, so reflex and almost flat corners fail; any
// other remaining corner inside the triangle also blocks the clip.
bool Triangulator::Snip(std::span<const Vector2> points, int u, int v, int w) const {
    const auto at = [&](int position) { return points[m_temp.array[position]]; };
    if (Cross(at(v) - at(u), at(w) - at(u)) < kEpsilon) return false;
    for (int p = 0; p < m_temp.Count(); ++p) {
        if (p != u && p != v && p != w && GeometryUtils::IsInsideTriangle(at(u), at(v), at(w), at(p))) return false;
    }
    return true;
}

}  // namespace Varkel
