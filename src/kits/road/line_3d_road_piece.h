#pragma once

#include "core/geometry/line_3d.h"
#include "kits/road/road_generator_component.h"

namespace Varkel {

/// A road piece whose mesh is laid along a `Line3D`, and whose curve is that line's path.
class Line3DRoadPiece : public Behaviour, public RoadGeneratorComponent::IRoadPiece {
    VARKEL_TYPE(Line3DRoadPiece, Behaviour);

public:
    /// A path of one segment, centred on the line's origin, that starts along +z.
    struct SimpleSetup {
        VARKEL_RECORD(SimpleSetup);

        static constexpr float kCubicness = 0.3f;

        /// The piece lays its line's path out like this, in place of the one written there.
        bool enabled = false;
        float length = 0;
        float deltaHeight = 0;
        float turnDegree = 0;  ///< Positive turns right.

        void Apply(Line3D& line) const;
    };

    Ref<Line3D> line;
    /// How far the end points lie inside the line, as a share of a segment, so that neighbours overlap.
    float endOffset = 0.05f;
    /// Makes the line start and end level.
    bool alignEndPoints = false;
    SimpleSetup simpleSetup;

    int EndPointCount() const override { return 2; }
    Pose GetLocalEndPoint(int index) override;
    void UpdateBezier(BezierPath3D& path, int endpoint1, int endpoint2) override;
    /// Over the whole line, `endOffset` included.
    Pose SampleFromPose(float percentage, const Pose& pose, int endpoint1, int endpoint2) override;

    void EnsureInit();
    void AlignEndPoints();
    /// Call after moving the line within the piece.
    void CalculateLineToLocalMatrix();
    /// In the line's space: `progress` of a segment before point `index`, facing as the path does at the point;
    /// `reversed`, that far after it and facing back.
    Pose BezierPose(int index, float progress, bool reversed) const;
    void OnChildDisabled();

private:
    void OnCreate() override;

    void RebuildMesh();
    Pose LineToLocal(const Pose& pose) const;

    Matrix4 _lineToLocal;
    Quaternion _lineToLocalRotation = kIdentity;
    bool _initialized = false;
};

}  // namespace Varkel
