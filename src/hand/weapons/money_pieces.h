#pragma once

#include <vector>

#include "characters/hazards/sinkable.h"
#include "platform/scene/layers.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// What money guns share.
namespace MoneyGun {

/// Sticks a copy of `piece` into one of the character's hold pieces, chosen at random, and tilts that part at random
/// by up to `tilt`.x and `tilt`.y degrees.
void StickMoneyInto(const HoldableCharacter& character, const SceneObject& piece, Vector3 tilt);

/// The characters around `origin`, each once for every one of its colliders on `mask` (which a rig has two levels
/// below its object), without `origin` itself, once.
std::vector<HoldableCharacter*> CharactersAround(const HoldableCharacter& origin, float radius, LayerMask mask);

}  // namespace MoneyGun
}  // namespace Varkel::Kolvark
