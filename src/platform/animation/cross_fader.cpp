#include "platform/animation/cross_fader.h"

#include <algorithm>

namespace Varkel {
namespace {

/// Bounds the work when fades are begun faster than they end. The oldest has all but vanished by then.
constexpr size_t kMostPlaybacks = 6;

}  // namespace

float Playback::ClipTime() const {
    return loop ? Repeat(time, clip->length) : Clamp(time, 0, clip->length);
}

void CrossFader::Start(Playback playback, float seconds) {
    if (!(seconds > 0)) _playbacks.clear();
    if (_playbacks.size() == kMostPlaybacks) _playbacks.erase(_playbacks.begin());
    playback.presence = _playbacks.empty() ? 1 : 0;
    playback.fadeSeconds = seconds;
    _playbacks.push_back(playback);
    Seek(playback.time);
}

void CrossFader::Seek(float time) {
    Current().time = std::isfinite(time) ? time : 0;
    Current().heardUntil = std::nextafter(Current().time, -kInfinity);
}

void CrossFader::Advance(float deltaTime) {
    if (deltaTime == 0) return;  // An infinite speed would otherwise turn the time into NaN.
    size_t firstShowing = 0;
    for (size_t i = 0; i < _playbacks.size(); ++i) {
        Playback& playback = _playbacks[i];
        playback.time += deltaTime * playback.speed;
        if (!std::isfinite(playback.time)) playback.time = playback.time > 0 ? playback.clip->length : 0;
        if (playback.presence < 1) playback.presence += std::abs(deltaTime) / playback.fadeSeconds;
        if (playback.presence >= 1) {
            playback.presence = 1;
            firstShowing = i;
        }
    }
    _playbacks.erase(_playbacks.begin(), _playbacks.begin() + firstShowing);
}

void CrossFader::TakeEvents(std::vector<AnimationClip::Cue>& events) {
    Playback& playback = Current();
    const AnimationClip& clip = *playback.clip;
    const float from = std::exchange(playback.heardUntil, playback.time);

    // After a long jump only the last laps are heard.
    constexpr int kMostLaps = 4;
    const int lastLap = playback.loop ? std::max(FloorToInt(playback.time / clip.length), 0) : 0;
    for (int lap = std::max(lastLap - kMostLaps, 0); lap <= lastLap; ++lap) {
        for (const AnimationClip::Cue& cue : clip.events) {
            const float time = cue.time + static_cast<float>(lap) * clip.length;
            if (time > from && time <= playback.time) events.push_back(cue);
        }
    }
}

}  // namespace Varkel
