#pragma once

namespace Varkel {
class AReusableItem;
}

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Shows that something hurt: the face screws up and `vibration`, if there is one, moves onto the character.
void Wince(HoldableCharacter& character, AReusableItem* vibration);

}  // namespace Varkel::Kolvark
