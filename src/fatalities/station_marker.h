#pragma once

#include "platform/scene/component.h"

namespace Varkel {
class LevelPlayer;
}

namespace Varkel::Kolvark {

/// Invites the player to a station for as long as that could start. The station finds it among its children.
class StationMarker : public Component {
    VARKEL_TYPE(StationMarker, Component);

    /// Shows how far the trigger reaches.
    Ref<SceneObject> ring;
    /// Joins the ring while the hand has somebody to bring.
    Ref<SceneObject> arrow;

    void Update(LevelPlayer& player, bool stationIsSpent) const;
};

}  // namespace Varkel::Kolvark
