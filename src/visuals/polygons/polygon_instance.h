#pragma once

#include <vector>

#include "platform/base/object.h"
#include "platform/scene/transform.h"
#include "visuals/interfaces/polygon_visualizer.h"

namespace Varkel {

class Mesh;
class MeshRenderer;

/// One drawn set of polygons: its object, and one renderer with its own mesh for each section (fill, walls, skin).
/// It belongs to that object and goes with it.
class PolygonInstance : public Object, public IPolygonRenderer {
public:
    /// One for each section. The first sits on the instance's own object, the others on its children.
    std::vector<Ref<MeshRenderer>> meshRenderers;
    /// The mesh that each renderer draws, in the same order.
    std::vector<Ref<Mesh>> meshFilters;
    Ref<Transform> transform;

    /// A new instance's colour is all zero until it is set.
    PolygonInstance() = default;
    explicit PolygonInstance(Color color) : _color(color) {}

    /// Whether two colours are too close to tell apart: the squared differences of the channels add up below 1e-10.
    static bool SameColor(Color a, Color b);

    Transform* GetTransform() const override { return transform.Get(); }
    Color GetColor() const override { return _color; }
    /// Recolours every vertex; a colour that equals the current one changes nothing.
    void SetColor(Color color) override;

private:
    Color _color = kClear;
};

}  // namespace Varkel
