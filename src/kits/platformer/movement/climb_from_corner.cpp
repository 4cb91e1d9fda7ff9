/*
 * Lifts a character that is not rising from a wall contact onto the ledge above it. UpdateModule
 * probes for a ledge while Disabled, and a successful probe places the character at the hanging
 * point and reports the step as handled. SetEnabled then moves the mode to Climbing, RunClimb
 * holds the character until the time is up and puts it on the ledge, and Climbed refuses further
 * steps until the module is disabled.
 */
#include "kits/platformer/movement/climb_from_corner.h"

#include <algorithm>

#include "kits/platformer/character_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ClimbFromCorner::ClimbSetup, climbAnimation, climbedOffset, maxHeight, duration);
VARKEL_FIELDS(ClimbFromCorner, setups);

void ClimbFromCorner::OnCreate() {
    // TryStartClimb takes the first setup that fits, so this order prefers the lowest climb; equal
    // heights keep their listed order.
    std::ranges::stable_sort(setups, {}, &ClimbSetup::maxHeight);
}

void ClimbFromCorner::SetEnabled(Character2D&, bool enabled) {
    if (!enabled) {
        // Leaving Climbed happens here, so the module must be disabled before it can climb again.
        _mode = Mode::Disabled;
    } else if (_mode == Mode::Disabled) {
        _mode = Mode::Climbing;
    }
}

bool ClimbFromCorner::UpdateModule(Character2D& character, GroundContact& contact, WalkMode walkMode) {
    if (walkMode != WalkMode::Normal) return false;
    switch (_mode) {
        case Mode::Climbing:
            // The step that ends the climb still counts as handled; the next one returns false.
            if (!RunClimb(character, contact)) _mode = Mode::Climbed;
            return true;
        case Mode::Climbed: return false;
        case Mode::Disabled: return TryStartClimb(character, contact);
    }
    return false;
}

bool ClimbFromCorner::TryStartClimb(Character2D& character, GroundContact& contact) {
    if (character.CurrentVelocity().y > 0) return false;
    Vector2 point;
    Vector2 normal;
    Rigidbody2D* wall = character.FindWallTop(point, normal);
    if (!wall) return false;
    const float direction = character.Direction();
    // The wall must be ahead: facing right (1), a wall on the right has normal x -1 and passes,
    // while one behind has +1 and is refused.
    if (normal.x * direction > 0) return false;

    const Vector3 position = character.Position();
    for (const ClimbSetup& setup : setups) {
        const float top = position.y + setup.maxHeight;
        const float ahead = direction > 0 ? setup.climbedOffset.x : -setup.climbedOffset.x;
        RaycastHit2D hit;
        // The probe starts at the setup's full height, ahead of the character. At y 2 with
        // maxHeight 1.5, top is 3.5, and a hit at distance 0.3 puts the ledge at 3.2. With
        // climbedOffset.y 0.5 the character hangs at 2.7 and ends at 3.2.
        if (point.y >= top || !character.FindGroundAtPosition({position.x + ahead, top}, setup.maxHeight, hit)) {
            continue;
        }
        contact = {wall, normal};
        const float drop = hit.distance;
        AnimationState* state = character.Animation().PlayAnimation(setup.climbAnimation, false, 0);
        // Fits the clip to the climb: a 0.5 second clip over 0.25 seconds plays at speed 2.
        if (state) state->SetSpeed(state->Duration() / setup.duration);
        _endClimbTime = Time::PhysicsNow() + setup.duration;
        const Vector3 start{position.x, top - drop - setup.climbedOffset.y, position.z};
        const Vector3 end{position.x + ahead, top - drop, position.z};
        const Transform& frame = wall->GetTransform();
        // Stored in the wall's local space, so both points follow a body that moves or turns
        // during the climb.
        _climbParams = {ToVector2(frame.InverseTransformPoint(start)), ToVector2(frame.InverseTransformPoint(end)),
                        wall};
        character.SetPosition(start);
        return true;
    }
    return false;
}

bool ClimbFromCorner::RunClimb(Character2D& character, GroundContact& contact) {
    Rigidbody2D* body = _climbParams.targetBody.Get();
    if (!body) {
        // What was climbed is gone: the character lets go where it hangs.
        contact = {};
        return false;
    }
    const Transform& frame = body->GetTransform();
    const float z = character.Position().z;
    if (Time::PhysicsNow() < _endClimbTime) {
        // The position stays at the hanging point for the whole climb, and the move to the ledge
        // is made in one step at the end.
        character.SetPosition(ToVector3(ToVector2(frame.TransformPoint(ToVector3(_climbParams.startPoint))), z));
        return true;
    }
    character.SetPosition(ToVector3(ToVector2(frame.TransformPoint(ToVector3(_climbParams.endPoint))), z));
    character.Animation().PlayAnimation(0, true, 0);
    // Reports the climbed body as level ground, so the character counts as standing at once.
    contact = {body, {0, 1}};
    return false;
}

}  // namespace Varkel
