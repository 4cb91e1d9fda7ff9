#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/animation/animation_driver.h"
#include "platform/animation/cross_fader.h"

namespace Varkel {

class PoseRig;

/// Plays clips from a list by name, one at a time. Simpler than an `Animator`; a clip that ends leaves its last pose.
class ClipPlayer : public AnimationDriver {
    VARKEL_TYPE(ClipPlayer, AnimationDriver);

    /// Where a playing clip is. Its time and speed may be written.
    struct PlayState {
        Ref<AnimationClip> clip;
        float time = 0;
        float speed = 1;
    };

    std::vector<Ref<AnimationClip>> clips;
    /// Plays the first clip whenever it is enabled.
    bool playAutomatically = false;

    /// Puts the clip on the list unless it is there.
    void AddClip(AnimationClip& clip);

    /// These start a clip from its beginning, and give null when the list has none of that name.
    std::shared_ptr<PlayState> Play(std::string_view name) { return CrossFade(name, 0); }
    std::shared_ptr<PlayState> CrossFade(std::string_view name, float seconds);

    /// Plays the clip once everything before it has ended.
    void PlayQueued(std::string_view name);

    /// Stops everything, the queue included.
    void Stop();

    bool IsPlaying() const { return _current != nullptr; }
    bool IsPlaying(std::string_view name) const { return _current && _current->clip->Name() == name; }

    void Update(float deltaTime) override;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<PoseRig> _rig;
    CrossFader _fader;
    std::shared_ptr<PlayState> _current;
    std::deque<std::string> _queue;
};

}  // namespace Varkel
