#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_driver.h"
#include "platform/base/event.h"

namespace Varkel {

class Image;

/// Shows a sequence of pictures as a film, once.
class VideoPlayer : public AnimationDriver {
    VARKEL_TYPE(VideoPlayer, AnimationDriver);

    /// Paths of the pictures. Each is loaded when its turn comes; naming one twice holds it.
    std::vector<std::string> frames;
    float framesPerSecond = 12;
    /// Where they are shown; the image on its own object unless set.
    Ref<Image> screen;
    bool playOnAwake = true;

    /// Exactly one of these ends each play, and never from inside `Play`.
    Event<> Ended;
    Event<const std::string&> Failed;

    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    void Update(float deltaTime) override;

protected:
    void OnCreate() override;

private:
    void Fail(const std::string& reason);

    float _time = 0;
    bool _isPlaying = false;
};

}  // namespace Varkel
