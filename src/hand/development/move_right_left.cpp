/*
 * Moves the rigidbody along its own right axis while an arrow key is held, right winning over
 * left; at `sideSpeed` 3, a 0.02 second frame shifts it 0.06 units.
 */
#include "hand/development/move_right_left.h"

#include "platform/input/input.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MoveRightLeft, sideSpeed);

void MoveRightLeft::OnFrame() {
    const Input& input = Engine::Get<Input>();
    const float side = input.KeyHeld(Key::RightArrow) ? 1 : input.KeyHeld(Key::LeftArrow) ? -1 : 0;
    if (side == 0) return;
    Rigidbody& body = *GetComponent<Rigidbody>();
    body.MovePosition(body.GetPose().TransformPoint(kRight * (side * sideSpeed * Time::Delta())));
}

}  // namespace Varkel::Kolvark
