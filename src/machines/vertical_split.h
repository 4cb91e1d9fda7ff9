#pragma once

#include "platform/math/vector.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Cuts a character in two down the middle, along the plane whose normal is `side`, a little to that side of the hip,
/// and pushes the head's half away along `side` with `push`. The two halves stay locked together until something
/// else parts them. `owner` is who holds the cutter's cut mode.
void SplitDownTheMiddle(HoldableCharacter& character, Vector3 side, float push, const void* owner);

}  // namespace Varkel::Kolvark
