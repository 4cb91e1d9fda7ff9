#pragma once

#include <optional>

#include "core/effects/particle_effect.h"

namespace Varkel {
class CanvasGroup;
}

namespace Varkel::Kolvark {

class CameraController;
class PowerUpMenu;

/// Tells the player what to do: an effect that shows a sign for as long as it plays, beside any particles it has.
/// The sign eases in once the weapons panel, which a station puts away as it takes over, has gone from beneath it, and
/// once a scene's camera, which flies to the scene's view as it takes over, has come to rest there.
class StationHint : public ParticleEffect {
    VARKEL_TYPE(StationHint, ParticleEffect);

    Ref<SceneObject> sign;
    /// Optional: the sign's, which fades it in.
    Ref<CanvasGroup> group;
    /// Of the fade in, unscaled.
    float fadeSeconds = 0.15f;

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override { return sign->ActiveSelf() || ParticleEffect::IsActive(); }

private:
    void OnPlay() override;
    void OnFrame() override;
    bool PanelsOnTheirWay() const;
    /// Whether a scene's camera moved in the last frame. Read every frame, for it compares the camera with the last.
    bool SceneCameraMoves();

    /// The weapons panels that were on the screen when the sign came up.
    std::vector<Ref<PowerUpMenu>> _panels;
    Ref<CameraController> _camera;
    /// Where the camera was in the last frame, once it has been seen.
    std::optional<Pose> _cameraPose;
    bool _cameraMoves = false;
    /// Unscaled seconds since the sign came up.
    float _shownFor = 0;
};

}  // namespace Varkel::Kolvark
