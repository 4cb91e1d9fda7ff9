/*
 * Plays animations on numbered tracks, each with a current entry, a linked queue of followers and
 * a fader. SetAnimation and AddAnimation go through NewEntry, which checks the arguments, creates
 * the rig if needed and grows the track list. Update advances every track, blends them in
 * ascending order, tints and writes the pose, then raises the events gathered on the way.
 * Listeners run in the middle of this and may change tracks, so entries are held by shared
 * pointer.
 */
#include "platform/animation/skeleton.h"

#include "platform/animation/pose_rig.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Skeleton, data, _color);
VARKEL_FIELDS(SkeletonGraphic);

void Skeleton::Initialize() {
    // Without data the rig stays null and a later call tries again; once made, it keeps its setup
    // pose.
    if (_rig || !data || IsDestroyed()) return;
    _rig = std::make_shared<PoseRig>(GetSceneObject());
    for (const Ref<AnimationClip>& animation : data->animations) _rig->Bind(*animation);
    _rig->BindTint(ColorProperty());
}

std::shared_ptr<TrackEntry> Skeleton::NewEntry(int track, AnimationClip* animation, bool loop) {
    if (!animation) throw ArgumentNullError("A skeleton needs an animation to play.");
    if (track < 0) throw ArgumentOutOfRangeError("A track cannot be negative.");
    Initialize();
    if (!IsValid()) throw InvalidOperationError("The skeleton has no data.");
    _rig->Bind(*animation);
    if (track >= TrackCount()) _tracks.resize(track + 1);
    return std::make_shared<TrackEntry>(animation, track, loop);
}

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, AnimationClip* animation, bool loop) {
    const std::shared_ptr<TrackEntry> entry = NewEntry(track, animation, loop);
    Begin(entry);
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::AddAnimation(int track, AnimationClip* animation, bool loop) {
    TrackEntry* last = GetCurrent(track).get();
    // A negative track also gives null here, and SetAnimation then throws for it.
    if (!last) return SetAnimation(track, animation, loop);
    while (last->next) last = last->next.get();
    return last->next = NewEntry(track, animation, loop);
}

void Skeleton::Begin(const std::shared_ptr<TrackEntry>& entry) {
    Track& track = _tracks[entry->trackIndex];
    track.fader.Start({.clip = entry->animation}, data->mix);
    // The new entry is in place before Ended is raised, so a listener that asks for the current
    // entry gets the new one.
    EndFrom(std::exchange(track.current, entry));
}

void Skeleton::ClearTrack(int track) {
    if (!GetCurrent(track)) return;
    _tracks[track].fader.Clear();
    EndFrom(std::exchange(_tracks[track].current, nullptr));
}

void Skeleton::EndFrom(std::shared_ptr<TrackEntry> entry) {
    // A current entry with two queued behind it raises Ended three times. Unlinking each one keeps
    // old entries from holding on to the rest of the queue.
    for (; entry; entry = std::exchange(entry->next, nullptr)) Ended(entry);
}

std::shared_ptr<TrackEntry> Skeleton::GetCurrent(int track) const {
    return track >= 0 && track < TrackCount() ? _tracks[track].current : nullptr;
}

void Skeleton::SetToSetupPose() {
    if (!IsValid()) return;
    _rig->Reset();
    _rig->Tint(_color.ToVector4());
    _rig->Write();
}

void Skeleton::Update(float deltaTime) {
    Initialize();
    if (!IsValid()) return;
    std::vector<AnimationClip::Cue> events;
    for (int track = 0; track < TrackCount(); ++track) AdvanceTrack(track, deltaTime, events);

    _rig->Reset();
    for (const Track& track : _tracks) {
        if (track.current) _rig->Blend(track.fader, track.current->alpha);
    }
    // The tint multiplies the pose, which was rebuilt from rest above, so it does not build up
    // from frame to frame.
    _rig->Tint(_color.ToVector4());
    _rig->Write();
    for (const AnimationClip::Cue& event : events) _rig->Raise(event);
}

void Skeleton::AdvanceTrack(int track, float deltaTime, std::vector<AnimationClip::Cue>& events) {
    // This copy keeps the entry alive if a listener replaces it.
    const std::shared_ptr<TrackEntry> entry = GetCurrent(track);
    if (!entry) return;
    const auto laps = [&] { return std::floor(entry->trackTime / entry->animation->length); };
    const float lapsBefore = laps();

    CrossFader& fader = _tracks[track].fader;
    fader.Current().time = entry->trackTime;
    fader.Current().speed = entry->timeScale;
    fader.Current().loop = entry->loop;
    fader.Advance(deltaTime);
    fader.TakeEvents(events);
    entry->trackTime = fader.Current().time;

    // With a length of 2, going from 1.9 to 2.1 takes the laps from 0 to 1 and completes. From 3.9
    // to 4.1 counts for a loop alone, and a step over several laps is raised once.
    const bool completed = laps() > lapsBefore && (entry->loop || lapsBefore == 0);
    if (completed) entry->Completed(*entry);
    // A listener may have changed the track.
    if (GetCurrent(track) == entry && entry->next && (entry->loop ? completed : entry->IsComplete())) {
        // The follower is unlinked first; otherwise ending the old entry would also end the one
        // that is starting and its queue.
        Begin(std::exchange(entry->next, nullptr));
    }
}

void Skeleton::OnDestroy() {
    for (int track = 0; track < TrackCount(); ++track) ClearTrack(track);
}

}  // namespace Varkel
