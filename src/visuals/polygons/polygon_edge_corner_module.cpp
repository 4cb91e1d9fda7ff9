/*
 * Turns a polygon's outline into a textured border, with bands of sprites along its edges and
 * quads at its corners, appended to a mesh builder. DrawEdgesAndCorners copies the outline into a
 * clockwise ring of cached points, tells corners from plain points by the way their edges face,
 * and places the corner quads before it cuts the ring into segments. A walker that moves along the
 * ring by distance then lays the bands between the corners. The stages pass their results on
 * through member caches that a new draw refills, so their order matters and one object can't serve
 * two draws at once.
 */
#include "visuals/polygons/polygon_edge_corner_module.h"

#include <cmath>
#include <limits>

#include "core/geometry/geometry_utils.h"
#include "core/geometry/mesh_builder.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "visuals/polygons/polygon_visualizer.h"

namespace Varkel {
namespace {

using Module = PolygonCalculatorEdgeCornerModule;
using Type = Module::CornerEdgeType;

// Tolerance for distances and progress along the outline, and also the value below which ToUnits
// takes a scale as not set.
constexpr float kClose = 0.0001f;

bool Close(float a, float b) {
    return std::abs(a - b) < kClose;
}

/// Zero for a zero vector, where a plain normalisation would give no number at all.
Vector2 SafeNormalize(Vector2 v) {
    const float length = Length(v);
    return length > 1e-12f ? v / length : Vector2{};
}

// The cached ring runs clockwise, so the left of the direction of travel is the outside: heading
// right, (1, 0) gives (0, 1), up and away from a top edge.
Vector2 LeftNormal(Vector2 direction) {
    return SafeNormalize(Vector2(-direction.y, direction.x));
}

bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// In degrees from 0 to 180. Rounding can push the cosine just past 1, where acos returns NaN,
// hence the clamp. A vector without length has no direction and gives 0.
float UnsignedAngle(Vector2 a, Vector2 b) {
    const float lengths = Length(a) * Length(b);
    if (lengths < 1e-15f) return 0;
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.f, 1.f)) * 57.29578f;
}

/// Pixels to units for a sprite, with the polygon's and the visualizer's scales where they are set.
float ToUnits(const Sprite& sprite, float pixels, float polygonSkinScale, float globalScale) {
    // A side of 64 pixels at 32 pixels per unit is 2 units; a polygon scale of 0.5 and a global
    // scale of 3 then make it 3. A scale of zero is skipped, so it doesn't shrink the sprite to
    // nothing.
    float units = pixels / sprite.pixelsPerUnit;
    if (polygonSkinScale >= kClose) units *= polygonSkinScale;
    if (globalScale >= kClose) units *= globalScale;
    return units;
}

bool IsEdge(Type type) {
    return type == Type::TopEdge || type == Type::LeftEdge || type == Type::RightEdge || type == Type::BottomEdge;
}

}  // namespace

// Points.

Vector2 Module::CalculationCachePoint::NextNormal() const {
    return LeftNormal(NextVector());
}

Vector2 Module::CalculationCachePoint::PrevNormal() const {
    return LeftNormal(PrevVector());
}

// Unit bisector of the two edge normals. Where the outline doubles straight back on itself they
// cancel out and the result is zero.
Vector2 Module::CalculationCachePoint::Normal() const {
    return SafeNormalize(PrevNormal() + NextNormal());
}

// The turn made at this point: negative to the right, which on a clockwise ring is a convex
// corner, positive to the left, which is a notch, and 0 straight on.
float Module::CalculationCachePoint::MiddleAngle() const {
    return SignedAngle(PrevVector(), NextVector());
}

// Walker.

Module::CalculationDataCacheEnumerator::CalculationDataCacheEnumerator(const CacheList& list, int startIndex,
                                                                       int endIndex)
    : _list(&list), _endIndex(endIndex), CurrentIndex(startIndex) {}

// The limit binds MoveByUnits alone; ForceMoveByUnits and MoveToNextPoint pay no attention to it.
Module::CalculationDataCacheEnumerator::CalculationDataCacheEnumerator(const CacheList& list, int startIndex,
                                                                       int endIndex, float totalProgressLimit)
    : CalculationDataCacheEnumerator(list, startIndex, endIndex) {
    _totalProgressLimit = totalProgressLimit;
    _hasLimit = true;
}

// A ring has no end of its own, so a budget of steps keeps a walk from going round forever. Once
// it is spent, the moving methods refuse to go on.
bool Module::CalculationDataCacheEnumerator::TakeStep() {
    if (_iterationLimit < 0) return false;
    --_iterationLimit;
    return true;
}

void Module::CalculationDataCacheEnumerator::StepToNextPoint() {
    CurrentIndex = CurrentPoint().nextPointIndex;
    if (CurrentIndex == _endIndex) _finished = true;
}

// False on arrival at the end index. A do-while loop that starts on that same index therefore
// handles the starting point once, at the beginning, and not again on return.
bool Module::CalculationDataCacheEnumerator::MoveToNextPoint() {
    if (!TakeStep()) return false;
    const bool wasFinished = _finished;
    StepToNextPoint();
    return !_finished && !wasFinished;
}

// Goes no further than the next point, so that the caller can place vertices at each bend. Returns
// whether the step was accepted and the distance covered: asked for 3 with 2 left on the edge, it
// covers 2 and the caller asks again for 1. At the limit the answer is true with 0, which a caller
// must take as a reason to stop.
std::pair<bool, float> Module::CalculationDataCacheEnumerator::MoveByUnits(float desired) {
    if (!TakeStep()) return {false, 0.f};
    const float limit = _hasLimit ? _totalProgressLimit : std::numeric_limits<float>::infinity();
    if (_currentTotalProgress >= limit || Close(_currentTotalProgress, limit)) return {true, 0.f};
    const float step = std::min(desired, limit - _currentTotalProgress);
    const float rest = CurrentPoint().DistanceToNextPoint() - _currentProgress;
    float actual;
    // A step that ends within the tolerance of the next point lands on it exactly. That avoids a
    // sliver of an edge and sets the progress to 0, which CurrentNormal needs to recognise a
    // point.
    if (step < rest && !Close(step, rest)) {
        _currentProgress += step;
        actual = step;
    } else {
        StepToNextPoint();
        _currentProgress = 0;
        actual = rest;
    }
    _currentTotalProgress += actual;
    return {true, actual};
}

// Covers the whole distance, over as many points as it takes. True means that the step budget ran
// out, not that the end index was reached. A distance that ends exactly on a point leaves the
// walker on the old edge, with its progress equal to that edge's length.
bool Module::CalculationDataCacheEnumerator::ForceMoveByUnits(float distance) {
    if (!TakeStep()) return true;
    for (float rest; distance > (rest = CurrentPoint().DistanceToNextPoint() - _currentProgress);) {
        if (!TakeStep()) return true;
        StepToNextPoint();
        _currentTotalProgress += rest;
        distance -= rest;
        _currentProgress = 0;
    }
    _currentProgress += distance;
    _currentTotalProgress += distance;
    return false;
}

Vector2 Module::CalculationDataCacheEnumerator::CurrentPosition() const {
    const CalculationCachePoint& point = CurrentPoint();
    return point.position + SafeNormalize(point.NextVector()) * _currentProgress;
}

// On a point the bisector is used, so the pieces of band on both sides share one slanted seam;
// between points the edge's own normal applies.
Vector2 Module::CalculationDataCacheEnumerator::CurrentNormal() const {
    const CalculationCachePoint& point = CurrentPoint();
    return Close(_currentProgress, 0) ? point.Normal() : point.NextNormal();
}

// Classification.

float Module::SignedAngle(Vector2 a, Vector2 b) {
    // Positive when b lies counter-clockwise from a: (1, 0) to (0, 1) is 90. Exactly opposite
    // vectors have a cross product of zero and give 180, not -180.
    const float angle = UnsignedAngle(a, b);
    return a.x * b.y - a.y * b.x >= 0 ? angle : -angle;
}

// Sorts directions into quarters centred on the axes. A normal of (0, 1) has an angle of -90,
// which becomes 135 and so a top edge. A normal of (-1, 0) gives 180 + 225 = 405, which has to
// wrap to 45 to count as a left edge.
Type Module::GetEdgeType(Vector2 normal) {
    const float t = std::fmod(SignedAngle(normal, {1, 0}) + 225.f, 360.f);
    if (t < 90) return Type::LeftEdge;
    if (t < 180) return Type::TopEdge;
    if (t < 270) return Type::RightEdge;
    return Type::BottomEdge;
}

// Here the quarters lie between the axes, so the shift is 180: a normal pointing up and right has
// an angle of -45, becomes 135 and is a top right corner.
Type Module::GetCornerType(Vector2 normal) {
    const float t = SignedAngle(normal, {1, 0}) + 180.f;
    if (t < 90) return Type::TopLeftCorner;
    if (t < 180) return Type::TopRightCorner;
    if (t < 270) return Type::BottomRightCorner;
    return Type::BottomLeftCorner;
}

// Sprites.

Vector2 Module::GetSpriteNextPrevSize(const Sprite& sprite, Type type, float polygonSkinScale, float globalScale) {
    const float w = ToUnits(sprite, sprite.rect.width, polygonSkinScale, globalScale);
    const float h = ToUnits(sprite, sprite.rect.height, polygonSkinScale, globalScale);
    // For an edge, x runs along the outline and y across it. For a corner, x goes with the
    // previous edge and y with the next. An outer top right corner is reached along the top edge,
    // and the sprite's height stands across that edge, so the two swap.
    if (type == Type::TopRightCorner || type == Type::BottomLeftCorner) return {h, w};
    return {w, h};
}

// How far the sprite's inner side lies from the outline, with x and y paired as in
// GetSpriteNextPrevSize. Offsets are fractions of the sprite's size. For an edge sprite 1 unit
// high with its pivot halfway up and an offset of 0.2, y is 0.5 - 0.2 = 0.3, so the band reaches
// 0.3 inwards and 0.7 outwards.
Vector2 Module::GetSpriteNextPrevPivotDistance(const PolygonVisualizer& visualizer, const Sprite& sprite, Type type,
                                               bool isOuterCorner, float polygonSkinScale, float globalScale) {
    const float w = sprite.rect.width, h = sprite.rect.height, px = sprite.pivot.x, py = sprite.pivot.y;
    const float left = visualizer.leftEdgeOffset, right = visualizer.rightEdgeOffset;
    const float top = visualizer.topEdgeOffset, bottom = visualizer.bottomEdgeOffset;
    Vector2 pivot{px, py};
    Vector2 offsets{0, -GetEdgeOffsetValue(visualizer, polygonSkinScale, type)};
    switch (type) {
        case Type::TopLeftCorner:
            pivot = isOuterCorner ? Vector2(w - px, py) : Vector2(h - py, px);
            // Offsets are subtracted for an outer corner and added for an inner one, because
            // CalculateCornerVertexes flips the normals of inner corners. Either way a positive
            // offset moves the artwork outwards.
            offsets = isOuterCorner ? Vector2(-left, -top) : Vector2(top, left);
            break;
        case Type::TopRightCorner:
            pivot = isOuterCorner ? Vector2(py, px) : Vector2(w - px, h - py);
            offsets = isOuterCorner ? Vector2(-top, -right) : Vector2(right, top);
            break;
        case Type::BottomLeftCorner:
            pivot = isOuterCorner ? Vector2(py, px) : Vector2(px, py);
            offsets = isOuterCorner ? Vector2(-bottom, -left) : Vector2(left, bottom);
            break;
        case Type::BottomRightCorner:
            pivot = isOuterCorner ? Vector2(px, h - py) : Vector2(py, w - px);
            offsets = isOuterCorner ? Vector2(-right, -bottom) : Vector2(bottom, right);
            break;
        default: break;
    }
    const Vector2 size = GetSpriteNextPrevSize(sprite, type, polygonSkinScale, globalScale);
    return {ToUnits(sprite, pivot.x, polygonSkinScale, globalScale) + offsets.x * size.x,
            ToUnits(sprite, pivot.y, polygonSkinScale, globalScale) + offsets.y * size.y};
}

float Module::GetEdgeOffsetValue(const PolygonVisualizer& visualizer, float, Type type) {
    switch (type) {
        case Type::TopEdge: return visualizer.topEdgeOffset;
        case Type::LeftEdge: return visualizer.leftEdgeOffset;
        case Type::RightEdge: return visualizer.rightEdgeOffset;
        case Type::BottomEdge: return visualizer.bottomEdgeOffset;
        default: return 0;
    }
}

// Clamping keeps the coordinate within the sprite's own rectangle, so a neighbour in the atlas
// isn't sampled. With x 32, width 64 and a texture 128 wide, a percent of 0.5 gives (32 + 32) /
// 128 = 0.5.
Vector2 Module::GetLowerSpriteSliceUVCoord(const Sprite& sprite, Vector2 textureSize, float percent) {
    const float p = std::clamp(percent, 0.f, 1.f);
    return {(sprite.rect.x + p * sprite.rect.width) / textureSize.x, sprite.rect.y / textureSize.y};
}

Vector2 Module::GetUpperSpriteSliceUVCoord(const Sprite& sprite, Vector2 textureSize, float percent) {
    const float p = std::clamp(percent, 0.f, 1.f);
    return {(sprite.rect.x + p * sprite.rect.width) / textureSize.x, sprite.rect.YMax() / textureSize.y};
}

// The position makes the choice, so redrawing an unchanged outline picks the same sprites. At
// (1.25, 0.5) the sum is 12 + 5 = 17, which among three sprites selects index 2. An empty list
// gives null, which the callers take as nothing to draw.
Sprite* Module::GetRandomFromArray(const std::vector<Ref<Sprite>>& sprites, Vector2 position) {
    if (sprites.empty()) return nullptr;
    // Far-away points must not overflow the integers.
    const double sum = std::trunc(double(position.x) * 10) + std::trunc(double(position.y) * 10);
    const double index = std::fmod(std::abs(sum), double(sprites.size()));
    if (!std::isfinite(index)) return sprites.front().Get();
    return sprites[static_cast<size_t>(index)].Get();
}

Sprite* Module::GetEdgeSprite(const PolygonVisualizer& visualizer, Type type, Vector2 position) {
    switch (type) {
        case Type::TopEdge: return GetRandomFromArray(visualizer.topEdgeSprites, position);
        case Type::LeftEdge: return GetRandomFromArray(visualizer.leftEdgeSprites, position);
        case Type::RightEdge: return GetRandomFromArray(visualizer.rightEdgeSprites, position);
        case Type::BottomEdge: return GetRandomFromArray(visualizer.bottomEdgeSprites, position);
        default: return nullptr;
    }
}

Sprite* Module::GetCornerSprite(const PolygonVisualizer& visualizer, const CalculationCachePoint& point) {
    const bool outer = point.isOuterCorner;
    const Vector2 at = point.position;
    switch (point.cornerEdgeType) {
        case Type::TopLeftCorner:
            return GetRandomFromArray(outer ? visualizer.topLeftCornerSprites : visualizer.topInnerLeftCornerSprites,
                                      at);
        case Type::TopRightCorner:
            return GetRandomFromArray(outer ? visualizer.topRightCornerSprites : visualizer.topInnerRightCornerSprites,
                                      at);
        case Type::BottomLeftCorner:
            return GetRandomFromArray(
                outer ? visualizer.bottomLeftCornerSprites : visualizer.bottomInnerLeftCornerSprites, at);
        case Type::BottomRightCorner:
            return GetRandomFromArray(
                outer ? visualizer.bottomRightCornerSprites : visualizer.bottomInnerRightCornerSprites, at);
        default: return nullptr;
    }
}

// Drawing.

Module Module::New() {
    return {};
}

void Module::DrawEdgesAndCorners(const Polygon& polygon, const PolygonVisualizer& visualizer,
                                 MeshBuilder& meshBuilder) {
    if (polygon.corners.size() < 2) return;
    // Borrowed for the length of the draw. The helpers below read both pointers, so none of them
    // may run before this.
    _visualizer = &visualizer;
    _meshBuilder = &meshBuilder;
    PopulateCalculationCache(polygon);
    // Repeated and non-finite points have been dropped by now, so fewer may be left than the
    // polygon had corners. A lone point would be its own neighbour and have no edge direction.
    if (_calculationDataCache.Count() < 2) return;
    // Each stage needs the one before: types choose the sprites, sprite sizes place the quads, and
    // the quads set how far the bands stay back from the corners. Merging still moves quad
    // vertices, so drawing waits until it is done.
    CalculateAllPointTypes();
    SetCornerSprites();
    CalculateAllCornerVertexes();
    CalculateLineSegments();
    EliminateTooShortLineSegments();
    DrawEdges();
    DrawCorners();
}

void Module::PopulateCalculationCache(const Polygon& polygon) {
    _polygonSkinScale = polygon.skinScale;
    _calculationDataCache.ClearFast();
    const std::vector<Corner>& corners = polygon.corners;
    const int n = static_cast<int>(corners.size());
    // A counter-clockwise polygon is read backwards. The outward normals and the sign test for
    // convex corners both rely on a clockwise ring.
    const bool clockwise = Polygon::IsClockWise(polygon);
    // A point that repeats the one before it has no edge to face anywhere; it is left out.
    for (int k = 0; k < n; ++k) {
        const Vector2 position = corners[clockwise ? k : n - 1 - k].position;
        if (!IsFinite(position)) continue;
        const int count = _calculationDataCache.Count();
        if (count > 0 && Length(position - _calculationDataCache.array[count - 1].position) < kClose) continue;
        // The neighbour indices stay 0 until the final count is known. The pointer to the cache
        // lets a point look up its neighbours.
        _calculationDataCache.Add({&_calculationDataCache, position, 0, 0});
    }
    int count = _calculationDataCache.Count();
    // An outline may be closed by repeating its first corner at the end; such points would form an
    // edge without length between last and first.
    while (count > 1 &&
           Length(_calculationDataCache.array[count - 1].position - _calculationDataCache.array[0].position) < kClose) {
        _calculationDataCache.SetCountFast(--count);
    }
    for (int k = 0; k < count; ++k) {
        // Adding the count keeps the index from going negative: with four points, the one before
        // point 0 is (0 - 1 + 4) % 4 = 3.
        _calculationDataCache.array[k].prevPointIndex = (k - 1 + count) % count;
        _calculationDataCache.array[k].nextPointIndex = (k + 1) % count;
    }
}

void Module::CalculateAllPointTypes() {
    for (int k = 0; k < _calculationDataCache.Count(); ++k) CalculatePointType(_calculationDataCache.array[k]);
}

// A point is a corner when the edges on its two sides face different quarters; a milder bend stays
// plain and the band runs through it. A corner outside the allowed angles is still marked as one,
// because the edge sprites change there and the segment has to break, but it gets no quad.
void Module::CalculatePointType(CalculationCachePoint& point) const {
    const Type before = GetEdgeType(point.PrevNormal());
    const Type after = GetEdgeType(point.NextNormal());
    if (before == after) {
        point.cornerEdgeType = before;
        return;
    }
    point.isCorner = true;
    const float middle = point.MiddleAngle();
    // The angle left between the two edges: a square corner turns by 90 and leaves 90, while a
    // nearly straight one leaves almost 180.
    const float angle = 180 - std::abs(middle);
    if (angle < _visualizer->minimumCornerAngle || angle > _visualizer->maximumCornerAngle) {
        point.cornerEdgeType = Type::Unassigned;
        point.isDummyCorner = true;
        return;
    }
    point.cornerEdgeType = GetCornerType(point.Normal());
    point.isOuterCorner = middle < 0;
}

void Module::SetCornerSprites() {
    for (int k = 0; k < _calculationDataCache.Count(); ++k) {
        CalculationCachePoint& point = _calculationDataCache.array[k];
        if (!point.IsDrawnCorner()) continue;
        point.cornerSprite = GetCornerSprite(*_visualizer, point);
        // Without artwork the corner becomes a dummy, so a corner that still counts as drawn has a
        // sprite that CalculateCornerVertexes can dereference.
        if (!point.cornerSprite) {
            point.cornerEdgeType = Type::Unassigned;
            point.isDummyCorner = true;
        }
    }
}

void Module::CalculateAllCornerVertexes() {
    for (int k = 0; k < _calculationDataCache.Count(); ++k) {
        CalculationCachePoint& point = _calculationDataCache.array[k];
        if (point.IsDrawnCorner()) CalculateCornerVertexes(point);
    }
}

// Shifts both edge lines inwards and outwards and takes the crossings as opposite vertices of the
// quad. Take a sprite of 1 by 1 with a centred pivot and no offsets, on a convex top right corner
// at (0, 0). The inner crossing is (-0.5, -0.5), the outer (0.5, 0.5), the previous vertex (-0.5,
// 0.5) and the next (0.5, -0.5). Both edge distances come to 0.5, the part of each edge that the
// quad covers.
void Module::CalculateCornerVertexes(CalculationCachePoint& point) const {
    const Vector2 p = point.PrevPoint().position, m = point.position, n = point.NextPoint().position;
    const float sign = point.isOuterCorner ? 1.f : -1.f;
    // Flipping the normals lets an inner corner use the same formulas. Its inner vertex then lies
    // outside the polygon and its outer vertex inside.
    const Vector2 pn = point.PrevNormal() * sign, nn = point.NextNormal() * sign;
    const Sprite& sprite = *point.cornerSprite;
    const float globalScale = _visualizer->globalScale;

    Vector2 distance = GetSpriteNextPrevPivotDistance(*_visualizer, sprite, point.cornerEdgeType, point.isOuterCorner,
                                                      _polygonSkinScale, globalScale);
    Vector2 size = GetSpriteNextPrevSize(sprite, point.cornerEdgeType, _polygonSkinScale, globalScale);
    // When the edges are nearly in line, lines shifted by different amounts would cross far from
    // the corner. Averaging gives both sides the same shift, which keeps the crossings near.
    if (UnsignedAngle(nn, pn) <= 40) {
        distance = Vector2((distance.x + distance.y) / 2);
        size = Vector2((size.x + size.y) / 2);
    }
    const float dP = distance.x, dN = distance.y, sP = size.x, sN = size.y;

    const Vector2 inner = GeometryUtils::LineIntersectionPoint(m - nn * dN, n - nn * dN, m - pn * dP, p - pn * dP);
    const Vector2 outer = GeometryUtils::LineIntersectionPoint(m + nn * (sN - dN), n + nn * (sN - dN),
                                                               m + pn * (sP - dP), p + pn * (sP - dP));
    if (!IsFinite(inner) || !IsFinite(outer)) {
        // Edges too close to parallel to meet: the corner is drawn without a sprite.
        point.cornerEdgeType = Type::Unassigned;
        point.isDummyCorner = true;
        point.cornerSprite = nullptr;
        return;
    }
    point.innerIntersectVertex = inner;
    point.nextVertex = inner + nn * sN;
    point.prevVertex = inner + pn * sP;
    point.outerIntersectVertex = outer;
    point.prevEdgeStartDistance = Length(m - (inner + pn * dP));
    point.nextEdgeStartDistance = Length(m - (inner + nn * dN));
    // The second multiplication by the sign undoes the flip, so the bands receive normals that
    // point out of the polygon for both kinds of corner.
    point.prevEdgeEndNormal = SafeNormalize(point.prevVertex - inner) * sign;
    point.nextEdgeStartNormal = SafeNormalize(point.nextVertex - inner) * sign;
}

// Cuts the ring at its corners, dummies included, into runs that face one way. A corner closes the
// open run and starts the next. An outline without corners becomes a single run that starts and
// ends at point 0.
void Module::CalculateLineSegments() {
    _calculatedLineSegments.ClearFast();
    const CalculationCachePoint& first = _calculationDataCache.array[0];
    LineSegment open;
    bool isOpen = false;
    if (!first.isCorner) {
        open = {&_calculationDataCache, 0, 0, first.cornerEdgeType, 0};
        isOpen = true;
    }
    CalculationDataCacheEnumerator walker(_calculationDataCache);
    do {
        const int index = walker.CurrentIndex;
        const CalculationCachePoint& point = _calculationDataCache.array[index];
        if (isOpen && point.isCorner) {
            open.endIndex = index;
            _calculatedLineSegments.Add(open);
            isOpen = false;
        }
        if (point.isCorner) {
            open = {&_calculationDataCache, index, index, GetEdgeType(point.NextNormal()), 0};
            isOpen = true;
        }
        // Comes after the corner handling, so the edge leaving a corner counts towards the new run
        // and not the closed one.
        open.length += point.DistanceToNextPoint();
    } while (walker.MoveToNextPoint());
    if (isOpen) {
        open.endIndex = 0;
        _calculatedLineSegments.Add(open);
    }
    // Point 0 lies in the middle of a run here, which has been split into the first and last
    // pieces. Joining them avoids a seam: with four corners at points 1 to 4 the walk yields five
    // pieces and leaves four.
    if (!first.isCorner && _calculatedLineSegments.Count() > 1) {
        LineSegment last = _calculatedLineSegments.RemoveLast();
        LineSegment& firstSegment = _calculatedLineSegments.array[0];
        firstSegment.startIndex = last.startIndex;
        firstSegment.length += last.length;
    }
}

void Module::EliminateTooShortLineSegments() {
    // Backwards, so that removing an entry doesn't shift those still to be looked at.
    for (int i = _calculatedLineSegments.Count() - 1; i >= 0; --i) {
        const LineSegment segment = _calculatedLineSegments.array[i];
        if (!(segment.DrawLength() < _visualizer->minimumEdgeDrawLength)) continue;
        // Closes the gap before the segment goes. Unless both ends have drawn corners, this
        // changes nothing and the segment is removed all the same.
        MergeCorners(_calculationDataCache.array[segment.startIndex], _calculationDataCache.array[segment.endIndex]);
        _calculatedLineSegments.RemoveAt(i);
    }
}

// Moves the facing sides of two corner quads to their common middle, so that they touch where the
// short edge was. Facing vertices at (2, 1) and (3, 1) both become (2.5, 1).
void Module::MergeCorners(CalculationCachePoint& start, CalculationCachePoint& end) const {
    if (!start.IsDrawnCorner() || !end.IsDrawnCorner()) return;
    // On an inner corner the inner vertex lies outside the polygon, so the roles swap. Pairing by
    // side of the outline keeps the seam from crossing itself when a convex corner meets a notch.
    Vector2& startOuterSide = start.isOuterCorner ? start.nextVertex : start.innerIntersectVertex;
    Vector2& startInnerSide = start.isOuterCorner ? start.innerIntersectVertex : start.nextVertex;
    Vector2& endOuterSide = end.isOuterCorner ? end.prevVertex : end.innerIntersectVertex;
    Vector2& endInnerSide = end.isOuterCorner ? end.innerIntersectVertex : end.prevVertex;
    const Vector2 outerSide = (startOuterSide + endOuterSide) / 2.f;
    const Vector2 innerSide = (startInnerSide + endInnerSide) / 2.f;
    startOuterSide = endOuterSide = outerSide;
    startInnerSide = endInnerSide = innerSide;

    // Moving the inner vertex tilts the far side of the quad too. The distance and normal on that
    // side are worked out again, so the neighbouring band still ends along it; where the lines
    // don't meet, the old distance stays.
    const Vector2 startCut = GeometryUtils::LineIntersectionPoint(start.prevVertex, start.innerIntersectVertex,
                                                                  start.position, start.PrevPoint().position);
    if (IsFinite(startCut)) start.prevEdgeStartDistance = Length(start.position - startCut);
    const Vector2 endCut = GeometryUtils::LineIntersectionPoint(end.nextVertex, end.innerIntersectVertex, end.position,
                                                                end.NextPoint().position);
    if (IsFinite(endCut)) end.nextEdgeStartDistance = Length(end.position - endCut);
    start.prevEdgeEndNormal =
        SafeNormalize(start.prevVertex - start.innerIntersectVertex) * (start.isOuterCorner ? 1.f : -1.f);
    end.nextEdgeStartNormal =
        SafeNormalize(end.nextVertex - end.innerIntersectVertex) * (end.isOuterCorner ? 1.f : -1.f);
}

void Module::DrawEdges() {
    for (int i = 0; i < _calculatedLineSegments.Count(); ++i) DrawLineSegment(_calculatedLineSegments.array[i]);
}

// Fills the list with sprites until they cover the segment, then returns the factor that fits them
// to it. A draw length of 5 with sprites 2 long takes three, and 5 / 6 shrinks each to about 1.67.
// The configured minimum can keep the factor higher; the walker's limit then cuts off the excess.
// With no sprite picked the factor has no meaning, so the caller checks the list first.
float Module::PickEdgeSpritesToDraw(const LineSegment& segment) {
    _edgeSpritesToDraw.ClearFast();
    CalculationDataCacheEnumerator walker(_calculationDataCache, segment.startIndex, segment.endIndex);
    bool exhausted = walker.ForceMoveByUnits(segment.DrawStartOffset());
    float sum = 0;
    while (!exhausted) {
        Sprite* sprite = GetEdgeSprite(*_visualizer, segment.edgeCornerEdgeType, walker.CurrentPosition());
        // A missing sprite ends the selection, and those already chosen are stretched over the
        // whole draw length.
        if (!sprite) break;
        _edgeSpritesToDraw.Add(sprite);
        const float length =
            GetSpriteNextPrevSize(*sprite, segment.edgeCornerEdgeType, _polygonSkinScale, _visualizer->globalScale).x;
        sum += length;
        if (length <= 0) break;
        exhausted = walker.ForceMoveByUnits(length);
        if (!(sum < segment.DrawLength())) break;
    }
    return std::max(segment.DrawLength() / sum, _visualizer->edgeSpriteMinimumStretchValue);
}

void Module::DrawLineSegment(const LineSegment& segment) {
    const float stretch = PickEdgeSpritesToDraw(segment);
    if (_edgeSpritesToDraw.Count() == 0) return;
    // The same walker serves the sprites in turn, each starting where the last one stopped. Its
    // limit ends the band where the end corner's quad begins.
    CalculationDataCacheEnumerator walker(_calculationDataCache, segment.startIndex, segment.endIndex,
                                          segment.length - segment.DrawEndOffset());
    walker.ForceMoveByUnits(segment.DrawStartOffset());
    for (int i = 0; i < _edgeSpritesToDraw.Count(); ++i) {
        DrawEdgeSprite(walker, segment, *_edgeSpritesToDraw.array[i], stretch, segment.edgeCornerEdgeType);
    }
}

// Lays one sprite as a strip of vertex pairs, the inner one first, with a new pair at each bend so
// that the artwork follows the outline. A sprite 2 long that meets a bend after 0.5 gets pairs at
// 0, 0.25 and 1 of its width.
void Module::DrawEdgeSprite(CalculationDataCacheEnumerator& walker, const LineSegment& segment, const Sprite& sprite,
                            float stretch, Type type) {
    MeshBuilder& builder = *_meshBuilder;
    const float globalScale = _visualizer->globalScale;
    const Vector2 size = GetSpriteNextPrevSize(sprite, type, _polygonSkinScale, globalScale);
    const float d = GetSpriteNextPrevPivotDistance(*_visualizer, sprite, type, false, _polygonSkinScale, globalScale).y;
    const Vector2 atlas = AtlasSize(sprite);
    const auto addPair = [&](float percent) {
        const Vector2 position = walker.CurrentPosition();
        const Vector2 normal = GetCurrentNormal(walker, segment);
        builder.vertices.push_back(GetEdgeVertex(position - normal * d));
        builder.vertices.push_back(GetEdgeVertex(position + normal * (size.y - d)));
        builder.uvs.push_back(GetLowerSpriteSliceUVCoord(sprite, atlas, percent));
        builder.uvs.push_back(GetUpperSpriteSliceUVCoord(sprite, atlas, percent));
    };
    addPair(0);
    const float length = size.x * stretch;
    float remaining = length;
    while (remaining > 0) {
        const auto [accepted, moved] = walker.MoveByUnits(remaining);
        // No movement means that the limit is reached; going on would add pairs without width.
        if (!accepted || !(moved > 0)) break;
        remaining -= moved;
        addPair((length - remaining) / length);
        const int k = static_cast<int>(builder.vertices.size()) - 2;
        builder.AddTriangle(k - 2, k - 1, k);
        builder.AddTriangle(k, k - 1, k + 1);
    }
}

// At either end of the segment the band takes the normal stored by a drawn corner, so its last
// pair lines up with the quad's side even after merging has tilted it. Elsewhere, and at dummy
// corners, the walker's own normal serves.
Vector2 Module::GetCurrentNormal(const CalculationDataCacheEnumerator& walker, const LineSegment& segment) const {
    const float progress = walker.CurrentTotalProgress();
    if (segment.Start().IsDrawnCorner() && Close(progress, segment.DrawStartOffset())) {
        return segment.Start().nextEdgeStartNormal;
    }
    if (segment.End().IsDrawnCorner() && Close(progress, segment.length - segment.DrawEndOffset())) {
        return segment.End().prevEdgeEndNormal;
    }
    return walker.CurrentNormal();
}

void Module::DrawCorners() {
    for (int k = 0; k < _calculationDataCache.Count(); ++k) DrawCorner(_calculationDataCache.array[k]);
}

void Module::DrawCorner(const CalculationCachePoint& point) {
    if (point.cornerEdgeType == Type::Unassigned || IsEdge(point.cornerEdgeType) || !point.cornerSprite) return;
    MeshBuilder& builder = *_meshBuilder;
    // The triangles and MapCornerUV both count on this order: outer, next, previous, inner.
    const int b = static_cast<int>(builder.vertices.size());
    for (Vector2 vertex :
         {point.outerIntersectVertex, point.nextVertex, point.prevVertex, point.innerIntersectVertex}) {
        builder.vertices.push_back(GetEdgeVertex(vertex));
    }
    // Flipped normals mirror the quad of an inner corner, so its triangles run the other way to
    // face the same side as the rest.
    if (point.isOuterCorner) {
        builder.AddTriangle(b, b + 3, b + 2);
        builder.AddTriangle(b, b + 1, b + 3);
    } else {
        builder.AddTriangle(b, b + 2, b + 3);
        builder.AddTriangle(b, b + 3, b + 1);
    }
    MapCornerUV(point);
    for (Vector2 uv : _uvMapCache) builder.uvs.push_back(uv);
}

// Fills the cache in the order in which DrawCorner adds its vertices. On an outer top left corner
// the outer vertex takes the sprite's top left and the inner its bottom right; on an inner one
// these two change places.
void Module::MapCornerUV(const CalculationCachePoint& point) {
    const Sprite& sprite = *point.cornerSprite;
    const Vector2 atlas = AtlasSize(sprite);
    const Rect& r = sprite.rect;
    const Vector2 tl = Vector2(r.x, r.YMax()) / atlas, tr = Vector2(r.XMax(), r.YMax()) / atlas;
    const Vector2 bl = Vector2(r.x, r.y) / atlas, br = Vector2(r.XMax(), r.y) / atlas;
    const Type type = point.cornerEdgeType;
    const bool firstPair = type == Type::TopLeftCorner || type == Type::BottomRightCorner;
    if (point.isOuterCorner) {
        _uvMapCache = firstPair ? std::array{tl, tr, bl, br} : std::array{tr, br, tl, bl};
    } else {
        _uvMapCache = firstPair ? std::array{br, tr, bl, tl} : std::array{bl, br, tl, tr};
    }
}

// The depth offset applies when the border shares one mesh with the other parts; a separate border
// mesh stays at zero.
Vector3 Module::GetEdgeVertex(Vector2 position) const {
    return {position, _visualizer->joinInnerOuterAndWallMeshesIntoOneObject ? _visualizer->edgeZOffset : 0.f};
}

// The edge material's texture comes first, since it is the one the mesh is drawn with, and the
// sprite's own is the fallback. Without a usable size the result is 1 by 1, which keeps the
// divisions by it valid.
Vector2 Module::AtlasSize(const Sprite& sprite) const {
    const Texture* texture = _visualizer->edgeMaterial ? _visualizer->edgeMaterial->texture.Get() : nullptr;
    if (!texture) texture = sprite.texture.Get();
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {1, 1};
    return {float(texture->Width()), float(texture->Height())};
}

}  // namespace Varkel
