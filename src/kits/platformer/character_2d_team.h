#pragma once

#include "level/runtime/base_component.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class GameSetup;

/// Puts the character on its object on a team of the level's game setup when the level places it.
class Character2DTeam : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(Character2DTeam, Behaviour);

    int team = 0;

    void Start(const BaseComponent::InitArgs& args) override;
};

}  // namespace Varkel
