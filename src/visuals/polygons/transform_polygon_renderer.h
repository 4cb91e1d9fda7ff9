#pragma once

#include "platform/base/object.h"
#include "platform/scene/transform.h"
#include "visuals/interfaces/polygon_visualizer.h"

namespace Varkel::Components {

/// A drawing handle that only knows its object: its colour reads white and ignores changes. It belongs to that
/// object and goes with it. Not to be confused with the behaviour `Varkel::PolygonRenderer`.
class PolygonRenderer : public Object, public IPolygonRenderer {
public:
    explicit PolygonRenderer(Transform& transform) : _transform(transform) {}

    /// Makes one that belongs to the object of `transform`.
    static PolygonRenderer& New(Transform& transform) {
        return NewOwned<PolygonRenderer>(transform.GetSceneObject(), transform);
    }

    Transform* GetTransform() const override { return _transform.Get(); }
    Color GetColor() const override { return kWhite; }
    void SetColor(Color) override {}

private:
    Ref<Transform> _transform;
};

}  // namespace Varkel::Components
