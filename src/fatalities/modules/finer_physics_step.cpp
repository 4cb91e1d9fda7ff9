/*
 * Swaps the global physics step and saves one value, not a stack, so a single `End` undoes several
 * `Begin` calls.
 */
#include "fatalities/modules/finer_physics_step.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace Varkel::Kolvark {

void FinerPhysicsStep::Begin(float& step) {
    const float current = Time::PhysicsDelta();
    if (!_running) _defaultStep = current;
    if (step == 0) step = current / 2;
    // With 0.02 in use, a `step` of 0.05 leaves 0.02.
    Time::SetPhysicsDelta(std::min(current, step));
    _running = true;
}

void FinerPhysicsStep::End() {
    if (!_running) return;
    _running = false;
    Time::SetPhysicsDelta(_defaultStep);
}

}  // namespace Varkel::Kolvark
