#pragma once

#include "platform/base/value.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// The living character whose hold piece a logic link carries, as triggers send them; else null.
HoldableCharacter* CharacterOfBody(const Value& value);
/// The character on the object of whichever component a logic link carries; else null.
HoldableCharacter* CharacterOfObject(const Value& value);

}  // namespace Varkel::Kolvark
