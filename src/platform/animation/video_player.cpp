/*
 * Picks a picture by elapsed time and shows it on the screen image. Play only resets the clock,
 * while Update loads, shows and reports. The player is stopped before either event is raised, so a
 * handler may call Play again.
 */
#include "platform/animation/video_player.h"

#include "platform/assets/assets.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets/image.h"

namespace Varkel {

VARKEL_FIELDS(VideoPlayer, frames, framesPerSecond, screen, playOnAwake);

void VideoPlayer::OnCreate() {
    if (!screen) screen = GetComponent<Image>();
    if (playOnAwake) Play();
}

void VideoPlayer::Play() {
    _time = 0;
    _isPlaying = true;
}

void VideoPlayer::Update(float deltaTime) {
    if (!_isPlaying) return;
    if (frames.empty() || !(framesPerSecond > 0)) return Fail("The video has nothing to show.");

    // Taken before the clock advances, so the first update shows frame 0. At 12 per second, 0.25 s
    // gives frame 3.
    const int frame = FloorToInt(_time * framesPerSecond);
    _time += std::max(deltaTime, 0.f);
    if (frame < 0 || frame >= std::ssize(frames)) {
        Stop();
        return Ended();
    }
    if (!Assets::Exists(frames[frame])) return Fail("There is no picture " + frames[frame] + ".");
    try {
        Sprite& picture = Assets::Load<Sprite>(frames[frame]);
        if (screen) screen->sprite = picture;
    } catch (const ContentError& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Fail(const std::string& reason) {
    Stop();
    Failed(reason);
}

}  // namespace Varkel
