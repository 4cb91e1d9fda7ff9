#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

class LineRendererPlus;
class RopePhysics;

/// Keeps a drawn strip and a chain of 2D bodies on one list of points. A rope that nobody has built by its first frame
/// builds itself: through `pointPositions`, or straight when there are none.
class Rope : public Behaviour {
    VARKEL_TYPE(Rope, Behaviour);

    Ref<LineRendererPlus> line;
    Ref<RopePhysics> physics;
    std::vector<Vector2> pointPositions;

    int LinkCount() const { return linkCount; }
    /// At least 1. A change straightens the rope.
    void SetLinkCount(int value);
    /// Of the links; the strip is drawn twice as wide.
    float Thickness() const { return thickness; }
    void SetThickness(float value);

    /// Builds a straight rope of thickness 1 along the x axis, each link as long as the strip is wide.
    void Reconstruct(int count);
    /// Takes one point more than there are links.
    void SetPoints(std::vector<Vector2> points, float newThickness);

private:
    void OnFirstFrame() override;
    void Build();

    int linkCount = 2;
    float thickness = 1;
};

}  // namespace Varkel
