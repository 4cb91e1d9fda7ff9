#pragma once

#include <memory>
#include <string>

#include "platform/scene/behaviour.h"

namespace Varkel {

class Sprite;
class VideoPlayer;
struct SceneLoad;

/// Loads the next scene behind the intro video, and lets it in when the video ends or fails.
class IntroSceneManager : public Behaviour {
    VARKEL_TYPE(IntroSceneManager, Behaviour);

    /// It plays by itself.
    Ref<VideoPlayer> introVideoPlayer;
    /// Optional; shown for a while in place of a video that fails.
    Ref<Sprite> fallbackImage;
    float fallbackImageDisplaySecond = 1;

    void NextScene();
    void Fallback();

private:
    void OnFirstFrame() override;
    void OnVideoError(const std::string& message);

    std::shared_ptr<SceneLoad> _loadSceneOp;
};

}  // namespace Varkel
