#pragma once

#include "fatalities/stations/dino.h"

namespace Varkel::Kolvark {

/// The steps of a dinosaur's bite that the stations with one share.
namespace DinoScene {

/// The figure stands still, out of its own ways, while its head turns kinematic and is dragged to the hold target.
void SeizeHead(Dino::HoldModule& hold, HoldableCharacter& victim);
/// One physics step of that drag, toward the hold target moved at random by up to `shake`.
void DragHead(const Dino::HoldModule& hold, float shake);
/// The dinosaur comes up below the figure's head, the trees start to shake, and one of its attacks plays.
void Rise(Dino::DinoModule& dino, const Dino::AnimationModule& animation, const Dino::TreeModule& trees,
          HoldableCharacter& victim);
/// The jaws close: from now on the head is dragged into the mouth, shaking for a moment. Gives the hold target that
/// the head had before, and how far it shakes.
Ref<Transform> Bite(const Dino::DinoModule& dino, Dino::HoldModule& hold, const Dino::TreeModule& trees);
/// What is left of the figure: its skeleton at the dinosaur's skeleton pose, if its looks have one.
void SpawnSkeleton(const Dino::DinoModule& dino, const HoldableCharacter& victim);

}  // namespace DinoScene
}  // namespace Varkel::Kolvark
