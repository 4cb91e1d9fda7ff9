#pragma once

#include <vector>

#include "core/geometry/bezier_path_3d.h"
#include "level/runtime/component_definition.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

/// Describes copies of templates at even steps along a path. It places nothing itself: tools walk its poses.
class BezierRepeaterComponent : public ComponentKind<BezierRepeaterComponent> {
    VARKEL_TYPE(BezierRepeaterComponent, ComponentDefinition);

public:
    /// A share of a segment, or a short length.
    enum class StepType { Percentage, SmallAccurate };

    struct Step {
        VARKEL_RECORD(Step);

        StepType type = StepType::Percentage;
        float value = 0.1f;
    };

    struct Repeater {
        VARKEL_RECORD(Repeater);

        /// Makes an empty path when there is none.
        void EnsurePath();
        Component* GetRandomReference() const;

        /// Whether there is something to place and a walk that comes to an end.
        bool IsValid() const;

        std::vector<Ref<Component>> prefabReferences;
        Step sampleStep;
        int stepPerSpawn = 1;  ///< Steps between two placements.
        std::shared_ptr<BezierPath3D> path;
    };

    class PoseEnumerator : public Enumerable<PoseEnumerator> {
    public:
        PoseEnumerator(Repeater repeater, Pose parent);

        bool MoveNext();

        /// Relative to the component, looking along the path.
        Pose Current() const { return _current; }
        Pose WorldSpaceCurrent() const { return _parent * _current; }

    private:
        Pose _parent;
        Repeater _data;
        BezierPath3D::SegmentEnumerator _enumerator;
        Pose _current;
    };

    class Data : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        Quaternion rotation = kIdentity;
        Repeater repeater;

        void Start(const InitArgs&) override {}
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }

        PoseEnumerator GetEnumerator() const { return {repeater, {position, rotation}}; }
    };
};

/// The same settings on a scene object.
class BezierRepeater : public Behaviour {
    VARKEL_TYPE(BezierRepeater, Behaviour);

public:
    BezierRepeaterComponent::Repeater repeater;
};

}  // namespace Varkel
