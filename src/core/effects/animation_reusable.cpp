/*
 * Chains the clips in one of two ways. Without a manager the player's own queue starts the loop
 * after the start clip; with one, the finish callback of the start clip's action does. Every play
 * first stops what the previous run left behind.
 */
#include "core/effects/animation_reusable.h"

#include "core/animation/animation_extensions.h"
#include "platform/animation/clip_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(AnimationReusable, animation, startClip, loopClip, endClip, fadeTime);

void AnimationReusable::OnAfterDeserialize() {
    if (!animation) animation = GetComponent<ClipPlayer>();
}

ActionManager::Action AnimationReusable::PlayAnimation(AnimationClip& clip) {
    // The clip is played by name below, so the player has to hold it first.
    animation->AddClip(clip);
    if (_actionManager) return AnimationExtensions::CrossFadeState(*animation, clip.Name(), *_actionManager, fadeTime);
    animation->CrossFade(clip.Name(), fadeTime);
    return {};
}

void AnimationReusable::StopAnimation() {
    // Stopping the action starts the loop clip, so the clips are stopped after it.
    _current.Stop();
    animation->Stop();
}

void AnimationReusable::AddLoopToQueue() {
    PlayAnimation(*loopClip);
}

void AnimationReusable::OnPlay() {
    StopAnimation();
    if (startClip) _current = PlayAnimation(*startClip);
    if (!loopClip) return;

    if (!_actionManager) {
        animation->AddClip(*loopClip);
        animation->PlayQueued(loopClip->Name());
    } else if (_current.IsFinished()) {
        AddLoopToQueue();
    } else {
        // The action may outlast this object, so the callback holds a reference it can test.
        _current.SetOnFinish([self = Ref(this)] {
            if (self) self->AddLoopToQueue();
        });
    }
}

void AnimationReusable::Stop() {
    if (!endClip) return StopAnimation();
    _current.SetOnFinish(nullptr);  // Or the loop would take over from the end clip.
    PlayAnimation(*endClip);
}

void AnimationReusable::StopImmediately() {
    StopAnimation();
}

bool AnimationReusable::IsActive() const {
    if (!animation || !animation->Enabled() || !animation->IsPlaying()) return false;
    return !_actionManager || !_current.IsFinished();
}

}  // namespace Varkel
