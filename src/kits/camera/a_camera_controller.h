#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

class Camera;
class LevelPlayer;

/// Base of the behaviours that drive a level's camera. A level has at most one of each kind.
class ACameraController : public Behaviour {
    VARKEL_TYPE(ACameraController, Behaviour);

    Ref<Camera> camera;

    /// The level's `T`. The first call takes the one on or above the main camera, or adds one to the main camera.
    /// Null, with an error logged, when there is no main camera.
    template <std::derived_from<ACameraController> T>
    static T* FindOrCreateForLevel(LevelPlayer& player) {
        return dynamic_cast<T*>(FindOrCreate(player, T::StaticType()));
    }

protected:
    ACameraController() = default;

private:
    static Component* FindOrCreate(LevelPlayer& player, const TypeInfo& type);
};

}  // namespace Varkel
