#pragma once

#include <array>
#include <utility>

#include "core/containers/exposed_list.h"
#include "platform/base/object.h"
#include "visuals/polygons/polygon.h"

namespace Varkel {

class MeshBuilder;
class PolygonVisualizer;
class Sprite;

/// Lays the skin of one polygon: edge sprites in strips along the outline, corner sprites on quads at its corners.
/// The outline is walked clockwise with y up, so the left side of each edge is its outside.
struct PolygonCalculatorEdgeCornerModule {
    enum class CornerEdgeType {
        Unassigned,
        TopEdge,
        LeftEdge,
        RightEdge,
        BottomEdge,
        TopLeftCorner,
        TopRightCorner,
        BottomLeftCorner,
        BottomRightCorner,
    };

    struct CalculationCachePoint;
    using CacheList = ExposedList<CalculationCachePoint>;

    /// One point of the outline.
    struct CalculationCachePoint {
        CalculationCachePoint() = default;
        CalculationCachePoint(const CacheList* list, Vector2 position, int prevPointIndex, int nextPointIndex)
            : _list(list), nextPointIndex(nextPointIndex), prevPointIndex(prevPointIndex), position(position) {}

        const CalculationCachePoint& NextPoint() const { return _list->array[nextPointIndex]; }
        const CalculationCachePoint& PrevPoint() const { return _list->array[prevPointIndex]; }
        Vector2 NextVector() const { return NextPoint().position - position; }
        Vector2 PrevVector() const { return position - PrevPoint().position; }
        Vector2 NextNormal() const;
        Vector2 PrevNormal() const;
        Vector2 Normal() const;
        /// Degrees from the incoming to the outgoing edge; negative where the outline turns clockwise.
        float MiddleAngle() const;
        float DistanceToNextPoint() const { return Length(NextVector()); }
        /// A corner with a sprite and a quad.
        bool IsDrawnCorner() const { return isCorner && !isDummyCorner; }

        const CacheList* _list = nullptr;
        int nextPointIndex = 0;
        int prevPointIndex = 0;
        Vector2 position{};
        /// The side of an edge point, the kind of a drawn corner, `Unassigned` for a corner without a sprite.
        CornerEdgeType cornerEdgeType = CornerEdgeType::Unassigned;
        /// The edges before and after face different sides.
        bool isCorner = false;
        /// Convex.
        bool isOuterCorner = false;
        bool isDummyCorner = false;
        /// The quad: a vertex on each edge's side, the one where the two inner lines meet, and the one opposite it.
        Vector2 nextVertex{};
        Vector2 outerIntersectVertex{};
        Vector2 innerIntersectVertex{};
        Vector2 prevVertex{};
        /// How far from the corner the strips of the next and the previous edge begin.
        float nextEdgeStartDistance = 0;
        float prevEdgeStartDistance = 0;
        /// The normals at which those strips meet the quad.
        Vector2 nextEdgeStartNormal{};
        Vector2 prevEdgeEndNormal{};
        Ref<Sprite> cornerSprite;
    };

    /// A run of outline between two corners, which may pass through edge points.
    struct LineSegment {
        const CalculationCachePoint& Start() const { return _list->array[startIndex]; }
        const CalculationCachePoint& End() const { return _list->array[endIndex]; }
        float DrawStartOffset() const { return Start().nextEdgeStartDistance; }
        float DrawEndOffset() const { return End().prevEdgeStartDistance; }
        float DrawLength() const { return length - DrawStartOffset() - DrawEndOffset(); }

        const CacheList* _list = nullptr;
        int startIndex = 0;
        int endIndex = 0;
        CornerEdgeType edgeCornerEdgeType = CornerEdgeType::Unassigned;
        float length = 0;
    };

    /// Walks along the outline from point to point, with a budget of steps that bounds every walk.
    struct CalculationDataCacheEnumerator {
        /// The whole outline from point 0.
        explicit CalculationDataCacheEnumerator(const CacheList& list) : CalculationDataCacheEnumerator(list, 0, 0) {}
        CalculationDataCacheEnumerator(const CacheList& list, int startIndex, int endIndex);
        /// `MoveByUnits` stops at `totalProgressLimit`.
        CalculationDataCacheEnumerator(const CacheList& list, int startIndex, int endIndex, float totalProgressLimit);

        /// False when refused or when the end point is reached.
        bool MoveToNextPoint();
        /// Moves at most to the next point and never past the limit: whether it was allowed, and how far it went.
        std::pair<bool, float> MoveByUnits(float desired);
        /// Moves the whole distance, past points and the limit. True when the budget ran out.
        bool ForceMoveByUnits(float distance);

        const CalculationCachePoint& CurrentPoint() const { return _list->array[CurrentIndex]; }
        Vector2 CurrentPosition() const;
        Vector2 CurrentNormal() const;
        float CurrentTotalProgress() const { return _currentTotalProgress; }

        const CacheList* _list;
        bool _finished = false;
        int _startIndex = 0;
        int _endIndex = 0;
        float _currentProgress = 0;
        float _currentTotalProgress = 0;
        float _totalProgressLimit = 0;
        int _iterationLimit = 5000;
        int CurrentIndex = 0;

    private:
        bool TakeStep();
        void StepToNextPoint();
        bool _hasLimit = false;
    };

    static PolygonCalculatorEdgeCornerModule New();

    /// Appends the skin of `polygon` to the builder's current sub-mesh. Nothing for fewer than two corners.
    void DrawEdgesAndCorners(const Polygon& polygon, const PolygonVisualizer& visualizer, MeshBuilder& meshBuilder);

    /// Of a sprite drawn as `type`, in units: along the previous edge's side, then along the next edge's side. For an
    /// edge sprite, its length along the edge and its height across it.
    static Vector2 GetSpriteNextPrevSize(const Sprite& sprite, CornerEdgeType type, float polygonSkinScale,
                                         float globalScale);
    /// How far the sprite's pivot lies inside its two outer sides, with the visualizer's edge offsets applied.
    static Vector2 GetSpriteNextPrevPivotDistance(const PolygonVisualizer& visualizer, const Sprite& sprite,
                                                  CornerEdgeType type, bool isOuterCorner, float polygonSkinScale,
                                                  float globalScale);
    static float GetEdgeOffsetValue(const PolygonVisualizer& visualizer, float polygonSkinScale, CornerEdgeType type);
    /// The texture coordinate at `percent` along the sprite, on its lower and its upper side.
    static Vector2 GetLowerSpriteSliceUVCoord(const Sprite& sprite, Vector2 textureSize, float percent);
    static Vector2 GetUpperSpriteSliceUVCoord(const Sprite& sprite, Vector2 textureSize, float percent);

    static Sprite* GetEdgeSprite(const PolygonVisualizer& visualizer, CornerEdgeType type, Vector2 position);
    static Sprite* GetCornerSprite(const PolygonVisualizer& visualizer, const CalculationCachePoint& point);
    /// The same place always picks the same one. Null for an empty list.
    static Sprite* GetRandomFromArray(const std::vector<Ref<Sprite>>& sprites, Vector2 position);

    /// The side an outward normal faces, and the corner kind a corner's outward normal points to.
    static CornerEdgeType GetEdgeType(Vector2 normal);
    static CornerEdgeType GetCornerType(Vector2 normal);
    /// Degrees from `a` to `b`, positive anticlockwise; 0 when either is too short.
    static float SignedAngle(Vector2 a, Vector2 b);

    const CacheList& CalculationCache() const { return _calculationDataCache; }
    const ExposedList<LineSegment>& LineSegments() const { return _calculatedLineSegments; }

    ExposedList<CalculationCachePoint> _calculationDataCache;
    ExposedList<LineSegment> _calculatedLineSegments;
    ExposedList<Sprite*> _edgeSpritesToDraw;
    std::array<Vector2, 4> _uvMapCache{};
    float _polygonSkinScale = 0;
    const PolygonVisualizer* _visualizer = nullptr;
    MeshBuilder* _meshBuilder = nullptr;

private:
    void PopulateCalculationCache(const Polygon& polygon);
    void CalculateAllPointTypes();
    void CalculatePointType(CalculationCachePoint& point) const;
    void SetCornerSprites();
    void CalculateAllCornerVertexes();
    void CalculateCornerVertexes(CalculationCachePoint& point) const;
    void CalculateLineSegments();
    void EliminateTooShortLineSegments();
    void MergeCorners(CalculationCachePoint& start, CalculationCachePoint& end) const;
    void DrawEdges();
    float PickEdgeSpritesToDraw(const LineSegment& segment);
    void DrawLineSegment(const LineSegment& segment);
    void DrawEdgeSprite(CalculationDataCacheEnumerator& walker, const LineSegment& segment, const Sprite& sprite,
                        float stretch, CornerEdgeType type);
    Vector2 GetCurrentNormal(const CalculationDataCacheEnumerator& walker, const LineSegment& segment) const;
    void DrawCorners();
    void DrawCorner(const CalculationCachePoint& point);
    void MapCornerUV(const CalculationCachePoint& point);
    Vector3 GetEdgeVertex(Vector2 position) const;
    Vector2 AtlasSize(const Sprite& sprite) const;
};

}  // namespace Varkel
