#pragma once

#include <optional>

#include "platform/math/geometry.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class AbstractFatality;

/// A station's close-up that keeps in front of the face of the figure it ends on. It is placed for a figure that
/// faces the station's near side; a figure let go may get up facing any way, so while the station's end plays, it goes
/// round the station's upright axis, no faster than `degreesASecond`, to stand as far round from where it was placed
/// as the figure has turned from facing it. During the scene, and again once the end is over, it stands where it was
/// placed. It moves the view only: the station and its figure are left as they are.
class CloseUpFacingTheFigure : public Behaviour {
    VARKEL_TYPE(CloseUpFacingTheFigure, Behaviour);

public:
    /// Whose figure it looks at; this object is a child of the station's.
    Ref<AbstractFatality> station;
    /// Unscaled, so that the slow motion of the end does not leave the face behind.
    float degreesASecond = 150;

    /// How far round it stands from where it was placed, anticlockwise seen from above.
    float Degrees() const { return _degrees; }

private:
    void OnLateFrame() override;

    /// Where it was placed, in the station's space.
    std::optional<Pose> _placed;
    float _degrees = 0;
};

}  // namespace Varkel::Kolvark
