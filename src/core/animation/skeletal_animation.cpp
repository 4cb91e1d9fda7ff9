/*
 * Forwards track playback to a skeleton and wraps each track entry it returns in a pooled
 * `AnimationState`. Setting or adding an animation first makes sure that the skeleton and the
 * definitions are initialized, then pairs the new entry with a state. When the skeleton reports
 * that an entry has ended, the handler looks up the state by that entry and gives it back to the
 * pool. Queries read the skeleton's current entry, so this class keeps no track list of its own.
 */
#include "core/animation/skeletal_animation.h"

#include "core/animation/animation_state_pool.h"
#include "platform/animation/skeleton.h"
#include "platform/assets/content_reader.h"
#include "platform/base/log.h"

namespace Varkel {
namespace {

using Definition = SkeletalAnimation::AnimationDefinition;
using Entry = SkeletalAnimation::Entry;
using EntryPool = AnimationStatePool<Entry>;

// An entry that no active state wraps is ignored.
void AnimationEnd(const std::shared_ptr<TrackEntry>& entry) {
    Engine::Get<EntryPool>().ReleaseState(entry.get());
}

}  // namespace

VARKEL_FIELDS(SkeletalAnimation, skeleton, animations);
VARKEL_FIELDS(SkeletalAnimation::AnimationDefinition, _name, _animationName);
VARKEL_FIELDS(SkeletalGraphicAnimation);

// A plain string serves as both the shown name and the name looked up in the skeleton data.
void Definition::ReadContent(const Json& json, ContentReader& reader) {
    if (!json.IsString()) return reader.ReadFields(json, *this);
    _name = _animationName = json.AsString();
}

// Looks the clip up by name unless it is already known. Until then `GetAnimation` gives null and
// `Duration` gives 0.
void Definition::EnsureInit(const SkeletonData& data) {
    if (!_animation) _animation = data.FindAnimation(_animationName);
}

AnimationClip* Definition::GetAnimation() const {
    return _animation.Get();
}

float Definition::Duration() const {
    return _animation ? _animation->length : 0;
}

// The pool drops the track entry on release, so a state pointer kept after that has none. The
// getters then return neutral values, 1 for speed and 0 for times, and the setters do nothing.
float Entry::Speed() const {
    return _entry ? _entry->timeScale : 1;
}

void Entry::SetSpeed(float speed) {
    if (_entry) _entry->timeScale = speed;
}

float Entry::Duration() const {
    return _entry ? _entry->animation->length : 0;
}

float Entry::Time() const {
    return _entry ? _entry->trackTime : 0;
}

void Entry::SetTime(float time) {
    if (_entry) _entry->trackTime = time;
}

// The cast is unchecked, so the pointer must be a `TrackEntry` or null. Sharing ownership keeps
// the entry alive while the state wraps it.
void Entry::SetRealState(std::shared_ptr<void> state) {
    _entry = std::static_pointer_cast<TrackEntry>(std::move(state));
}

bool Entry::Loop() const {
    return _entry && _entry->loop;
}

void Entry::SetLoop(bool loop) {
    if (_entry) _entry->loop = loop;
}

// May be called repeatedly. A missing or invalid skeleton returns false before the flag is set, so
// a later call can still complete the setup.
bool SkeletalAnimation::EnsureInit() {
    if (skeleton.IsEmpty()) skeleton = GetComponent<Skeleton>();
    if (!skeleton) return false;
    skeleton->Initialize();
    if (!skeleton->IsValid()) return false;
    // From here on the work is done once; repeating it would add the end handler again.
    if (std::exchange(_initialized, true)) return true;
    for (Definition& definition : animations) definition.EnsureInit(*skeleton->data);
    // Not tied to this player: entries that end while its object is being destroyed must go back too.
    skeleton->Ended.Add(&AnimationEnd);
    return true;
}

std::vector<std::string> SkeletalAnimation::AnimationList() const {
    std::vector<std::string> names;
    for (const Definition& definition : animations) names.push_back(definition.Name());
    return names;
}

Color SkeletalAnimation::GetColor() const {
    return skeleton->GetColor();
}

void SkeletalAnimation::SetColor(Color color) {
    skeleton->SetColor(color);
}

// Initialization must come first, because it is what gives the definitions their clips.
AnimationClip* SkeletalAnimation::ClipToPlay(int animationId) {
    EnsureInit();
    return DefinitionAt(animations, animationId).GetAnimation();
}

// The cross-fade time is not used here. The state is registered with the track entry that the
// skeleton has just made, which lets `GetCurrent` and the end handler find it again.
AnimationState* SkeletalAnimation::SetAnimation(int track, int animationId, bool loop, float) {
    AnimationClip* clip = ClipToPlay(animationId);
    return &Engine::Get<EntryPool>().NewState(skeleton->SetAnimation(track, clip, loop), track, animationId);
}

// The added entry gets its active state at once, before its turn to play, so one track can have
// several active states in the pool.
AnimationState* SkeletalAnimation::AddAnimation(int track, int animationId, bool loop) {
    AnimationClip* clip = ClipToPlay(animationId);
    return &Engine::Get<EntryPool>().NewState(skeleton->AddAnimation(track, clip, loop), track, animationId);
}

// Lets the current entry complete before the track is stopped; a track with nothing on it is
// stopped immediately.
void SkeletalAnimation::QueueStop(int track) {
    const std::shared_ptr<TrackEntry> current = skeleton->GetCurrent(track);
    if (!current) return StopAnimation(track);
    current->Completed.Renew(this, &SkeletalAnimation::Stop);
}

void SkeletalAnimation::Stop(TrackEntry& entry) {
    StopAnimation(entry.trackIndex);
}

// The track is cleared before the pose is reset, so the reset is not made with the stopped entry
// still on the track.
void SkeletalAnimation::StopAnimation(int track) {
    skeleton->ClearTrack(track);
    skeleton->SetToSetupPose();
}

// A looping entry counts as playing even after completing a pass; one that does not loop counts
// until it is complete.
bool SkeletalAnimation::IsPlaying(int track, int animationId) const {
    const std::shared_ptr<TrackEntry> current = skeleton->GetCurrent(track);
    if (!current || current->animation != DefinitionAt(animations, animationId).GetAnimation()) return false;
    return current->loop || !current->IsComplete();
}

// Compares the track entries themselves, so a second play of the same clip is not mistaken for
// this one.
bool SkeletalAnimation::IsPlaying(const AnimationState* state) const {
    const std::shared_ptr<TrackEntry> current = state ? skeleton->GetCurrent(state->Track()) : nullptr;
    return current && current.get() == state->RealState() && !current->IsComplete();
}

// Null both for an idle track and for an entry that no active state wraps.
AnimationState* SkeletalAnimation::GetCurrent(int track) const {
    const std::shared_ptr<TrackEntry> current = skeleton->GetCurrent(track);
    return current ? Engine::Get<EntryPool>().TryGetState(current.get()) : nullptr;
}

// A step of zero seconds updates the skeleton without moving its animations forward.
void SkeletalAnimation::ForceUpdate() {
    skeleton->Update(0);
}

void SkeletalAnimation::SetTrackWeight(int track, float weight) {
    RequireCurrent(track).alpha = weight;
}

float SkeletalAnimation::GetTrackWeight(int track) const {
    return RequireCurrent(track).alpha;
}

// The result refers to an entry owned elsewhere, so use it at once and do not store it. An idle
// track throws, which also applies to both weight accessors.
TrackEntry& SkeletalAnimation::RequireCurrent(int track) const {
    TrackEntry* current = skeleton->GetCurrent(track).get();
    if (!current) throw NullReferenceError("Track " + std::to_string(track) + " plays nothing.");
    return *current;
}

void SkeletalAnimation::PrintTrack() const {
    std::string text;
    for (int track = 0; track < skeleton->TrackCount(); ++track) {
        text += fmt::format("track: {}\n", track);
        // Follows the `next` links, so the entries queued behind the current one are listed in
        // order.
        for (const TrackEntry* entry = skeleton->GetCurrent(track).get(); entry; entry = entry->next.get()) {
            text += fmt::format("    {}\n", entry->animation ? entry->animation->Name() : "null");
        }
    }
    Log::Info("{}", text);
}

}  // namespace Varkel
