/*
 * Adds up frame time, capped and wrapped to one physics step: with a step of 0.02, 0.025 becomes
 * 0.005 and returns 0.25.
 */
#include "core/scheduling/interpolation_calculator.h"

#include <algorithm>

#include "platform/math/scalar.h"
#include "platform/scene/time.h"

namespace Varkel {

float InterpolationCalculator::Update() {
    _time = Repeat(std::min(_time + Time::Delta(), Time::MaximumDelta()), Time::PhysicsDelta());
    return _time / Time::PhysicsDelta();
}

}  // namespace Varkel
