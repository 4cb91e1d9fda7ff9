#pragma once

#include "platform/math/vector.h"

namespace Varkel {

class GridInfo;
class Transform;

/// The handle of a drawn tile grid. A handle is an `Object` owned by the scene object it draws on.
class IPieceRenderer {
public:
    virtual Transform* GetTransform() const = 0;

protected:
    ~IPieceRenderer() = default;
};

/// Draws the cells of one decoration id of a tile grid.
class IPieceVisualizer {
public:
    /// Draws the cells of `grid` that hold `decorationIndex` on a new object under `parent`, at local `offset`.
    /// `final` says that the drawing will not be edited again.
    virtual IPieceRenderer* Visualize(const GridInfo& grid, Vector3 offset, int decorationIndex, bool final,
                                      Transform* parent) = 0;

    /// Redraws an existing drawing of this drawer in place.
    virtual void UpdateVisuals(IPieceRenderer* renderer, const GridInfo& grid, int decorationIndex) = 0;

    /// Whether the drawer can give its drawing a collider.
    virtual bool SupportCollider() const = 0;
    virtual void UpdateCollider(IPieceRenderer* renderer) = 0;

protected:
    ~IPieceVisualizer() = default;
};

}  // namespace Varkel
