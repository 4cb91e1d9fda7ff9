/*
 * Stores what the driver writes, growing the lists to fit the index, and turns current button
 * values into previous ones when a step is consumed.
 */
#include "kits/input/character_input.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace Varkel {

Vector3 CharacterInput::TargetPosition() const {
    return Target ? Target.As<Component>()->GetTransform().Position() : _targetPosition;
}

void CharacterInput::SetTargetPosition(Vector3 position) {
    // A living `Target` would otherwise win over the point.
    Target = nullptr;
    _targetPosition = position;
}

void CharacterInput::UpdateAxis(int index, Vector2 value) {
    // Index 4 asks for 5 elements and the list grows to 7.
    _axises.ensureSize(index + 1);
    _axises.elements.at(index) = value;
}

void CharacterInput::UpdateAction(int index, bool value) {
    // Caught first, since this negative id is no place in the list.
    if (index == kJumpActionId) return UpdateJump(value);
    _actions.ensureSize(index + 1);
    _actions.elements.at(index).Value = value;
}

void CharacterInput::Consumed() {
    Jump.Consumed();
    for (Button& action : _actions.elements) action.Consumed();
}

void CharacterInput::Reset() {
    Jump = {};
    MoveInput = {0, 0};
    std::ranges::fill(_actions.elements, Button());
    RemoveTarget();
}

}  // namespace Varkel
