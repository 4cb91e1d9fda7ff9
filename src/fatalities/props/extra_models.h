#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// Other looks of a character that stations and power-ups put in its place: they look this up on the character and
/// instantiate the template they need.
class ExtraModels : public Behaviour {
    VARKEL_TYPE(ExtraModels, Behaviour);

public:
    /// Squashed flat into a bellows, for the power hammer.
    Ref<SceneObject> accordion;
    /// Tied up, to lie across the rails.
    Ref<SceneObject> bound;
    /// The bare skeleton left by a blast or a bite.
    Ref<SceneObject> skelly;
    /// The admirer who comes for the kiss of death.
    Ref<SceneObject> valentinesDayKissOfDeathEnemy;
};

}  // namespace Varkel::Kolvark
