#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "visuals/polygons/polygon.h"

namespace Varkel {

class Rigidbody2D;
class Transform;

/// The handle of a drawn set of polygons. A handle is an `Object` owned by the scene object it draws on, so a
/// `Ref<IPolygonRenderer>` tests false once that object is gone.
class IPolygonRenderer {
public:
    /// The object the drawing sits on.
    virtual Transform* GetTransform() const = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~IPolygonRenderer() = default;
};

/// Draws a set of polygons: a platform's fill, walls and skin, or just a flat fill.
class IPolygonVisualizer {
public:
    /// Draws the polygons on a new object under `parent`, at local `offset` and `rotation`. `final` says that the
    /// drawing will not be edited again. Null when nothing could be made.
    virtual IPolygonRenderer* Visualize(const std::vector<Polygon>& polygons, Vector3 offset, Quaternion rotation,
                                        bool final, Transform* parent, Color color) = 0;

    /// Redraws an existing drawing of this drawer in place; a handle of another drawer is left alone.
    virtual void UpdateVisuals(IPolygonRenderer* renderer, const std::vector<Polygon>& polygons) = 0;

protected:
    ~IPolygonVisualizer() = default;
};

/// Polygon drawers by small integer key: what a level's decoration set offers to the platforms that name a drawer by
/// its key. Platforms find it as the loaded asset of `Level::decorationSet`.
class IPolygonVisualizerSet {
public:
    /// Null for a free key or an asset that does not draw polygons.
    virtual IPolygonVisualizer* GetPolygonVisualizer(int index) const = 0;

protected:
    ~IPolygonVisualizerSet() = default;
};

/// A level component that is a polygon platform.
class IPlatformComponentData {
public:
    /// The outlines as they are drawn and given colliders.
    virtual std::vector<Polygon> GetPolygons() = 0;
    /// Null until the platform has started.
    virtual Transform* GetTransform() const = 0;
    /// The platform's own body; null when it has none.
    virtual Rigidbody2D* GetRigidbody() const = 0;

protected:
    ~IPlatformComponentData() = default;
};

}  // namespace Varkel
