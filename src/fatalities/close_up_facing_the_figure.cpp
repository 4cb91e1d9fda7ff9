#include "fatalities/close_up_facing_the_figure.h"

#include "characters/character/holdable_character.h"
#include "fatalities/abstract_fatality.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Varkel::Kolvark {
namespace {

/// A figure that lies about flat has no facing to go by.
constexpr float kLeastLevelFacing = 0.3f;

}  // namespace

VARKEL_FIELDS(CloseUpFacingTheFigure, station, degreesASecond);

void CloseUpFacingTheFigure::OnLateFrame() {
    Transform& transform = GetTransform();
    if (!_placed) _placed = Pose{transform.LocalPosition(), transform.LocalRotation()};
    const HoldableCharacter* figure = station->Character();
    const bool ending = !station->Started() && figure && station->Helper().IsActive();
    if (!ending) {
        _degrees = 0;
    } else {
        // The body, not the figure's heading: the stretched body let go turns as it gets up.
        Vector3 facing =
            station->GetTransform().InverseTransformDirection(figure->bodyReferences.Hip().GetTransform().Forward());
        facing.y = 0;
        if (Length(facing) > kLeastLevelFacing) {
            // Where it was placed it sees a figure that faces the station's near side.
            const float wanted = SignedAngle(kBack, facing, kUp);
            _degrees = MoveTowardsAngle(_degrees, wanted, degreesASecond * Time::UnscaledDelta());
        }
    }
    const Quaternion round = AngleAxis(_degrees, kUp);
    transform.SetLocalPosition(round * _placed->position);
    transform.SetLocalRotation(round * _placed->rotation);
}

}  // namespace Varkel::Kolvark
