/*
 * Plays one clip at a time, picked by name from a list, with a queue behind it. Starting a clip
 * just records it in the fader and in a shared PlayState; Update then binds, advances, blends and
 * writes the pose. Callers may change the PlayState between updates, so Update copies its time and
 * speed into the fader first and takes the new time back.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include "platform/animation/pose_rig.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ClipPlayer, clips, playAutomatically);

void ClipPlayer::OnEnable() {
    AnimationDriver::OnEnable();
    if (playAutomatically && !clips.empty() && clips.front()) Play(clips.front()->Name());
}

void ClipPlayer::AddClip(AnimationClip& clip) {
    if (std::ranges::find(clips, Ref(clip)) == clips.end()) clips.emplace_back(clip);
}

std::shared_ptr<ClipPlayer::PlayState> ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const auto found = std::ranges::find_if(clips, [name](const auto& clip) { return clip && clip->Name() == name; });
    if (found == clips.end()) return nullptr;
    _fader.Start({.clip = *found, .loop = (*found)->loop}, seconds);
    _queue.clear();
    _current = std::make_shared<PlayState>(*found);
    return _current;
}

void ClipPlayer::PlayQueued(std::string_view name) {
    if (IsPlaying()) {
        _queue.emplace_back(name);
    } else {
        Play(name);
    }
}

void ClipPlayer::Stop() {
    _fader.Clear();
    _queue.clear();
    _current = nullptr;
}

void ClipPlayer::Update(float deltaTime) {
    if (!_current || IsDestroyed()) return;
    if (!_rig) _rig = std::make_shared<PoseRig>(GetSceneObject());
    for (const Playback& playback : _fader.Playbacks()) _rig->Bind(*playback.clip);

    _fader.Current().time = _current->time;
    _fader.Current().speed = _current->speed;
    _fader.Advance(deltaTime);
    _current->time = _fader.Current().time;
    std::vector<AnimationClip::Cue> events;
    _fader.TakeEvents(events);
    _rig->Reset();
    _rig->Blend(_fader);

    if (!_fader.Current().loop && _fader.Current().IsComplete()) {
        _current = nullptr;
        // The queue is emptied before it is replayed, because starting a clip clears it. With a
        // and b waiting, a starts and b, finding a playing, is queued again; if a is not on the
        // list, b starts instead.
        for (const std::string& name : std::exchange(_queue, {})) PlayQueued(name);
    }
    _rig->Write();
    // Receivers run last, so they find the new pose written and may start or stop clips.
    for (const AnimationClip::Cue& event : events) _rig->Raise(event);
}

}  // namespace Varkel
