/*
 * Maps track-based playback onto animator layers. `_tracks` holds the current entry of each layer,
 * and an entry may point to one queued successor. Setting or adding an animation takes an entry
 * from the engine's pool and plays or queues it; `OnFrame` then watches the layer, and when it has
 * left the entry's state, releases that entry and plays its successor. Entries go back to the pool
 * when stopped, replaced, ended or when the adapter is destroyed.
 */
#include "core/animation/animator_adapter.h"

#include "core/animation/animation_state_pool.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_reader.h"

namespace Varkel {
namespace {

using EntryPool = AnimationStatePool<AnimatorAdapter::Entry>;

}  // namespace

VARKEL_FIELDS(AnimatorAdapter, animator, animations);
VARKEL_FIELDS(AnimatorAdapter::AnimationDefinition, clip, state, speedKey);

// A plain string fills just `state`; the clip is then looked up in `Initialize`.
void AnimatorAdapter::AnimationDefinition::ReadContent(const Json& json, ContentReader& reader) {
    if (json.IsString()) return reader.Read(json, state);
    reader.ReadFields(json, *this);
}

// An assigned clip wins over `state`: the hash is made from the clip's name whenever there is a
// clip, including one just found in the controller. Without a clip, `state` itself is used and the
// duration is 0.
void AnimatorAdapter::AnimationDefinition::Initialize(const Animator* animator) {
    if (!clip && animator && animator->Controller()) clip = animator->Controller()->FindClip(state);
    stateHash = clip ? AnimatorId(clip->Name()) : state;
}

float AnimatorAdapter::AnimationDefinition::Duration() const {
    return clip ? clip->length : 0;
}

// A queued entry just stores its speed, because writing it to the animator would change the
// animation playing now. `PlayDirect` passes the stored value on when its turn comes.
void AnimatorAdapter::Entry::SetSpeed(float value) {
    speed = value;
    if (!isPlaying || !adapter) return;
    if (definition.speedKey != 0) {
        adapter->animator->SetFloat(definition.speedKey, value);
    } else {
        adapter->animator->speed = value;
    }
}

// The animator takes a share of the clip, not seconds: 0.5 in a 2-second clip becomes 0.25. The
// zero-length update applies the jump without advancing time.
void AnimatorAdapter::Entry::SetTime(float value) {
    time = value;
    if (!adapter) return;
    adapter->animator->Play(definition.stateHash, Track(), value / Duration());
    adapter->animator->Update(0);
}

// The definitions are resolved on the first call; later calls return at once.
bool AnimatorAdapter::EnsureInit() {
    if (std::exchange(_initialized, true)) return true;
    if (!animator) animator = GetComponent<Animator>();
    for (AnimationDefinition& definition : animations) definition.Initialize(animator.Get());
    return true;
}

// A definition without a clip gives an empty name, which keeps each position equal to its
// animation id.
std::vector<std::string> AnimatorAdapter::AnimationList() const {
    std::vector<std::string> names;
    for (const AnimationDefinition& definition : animations) {
        names.push_back(definition.clip ? definition.clip->Name() : "");
    }
    return names;
}

// The new entry is taken before the old one is released, so the pool cannot hand back the very
// state that is being stopped.
AnimationState* AnimatorAdapter::SetAnimation(int track, int animationId, bool, float crossFadeTime) {
    Entry& entry = NewEntry(track, animationId);
    StopAnimation(track);
    PlayDirect(entry, crossFadeTime);
    return &entry;
}

// There is one place in the queue. If A plays and B is queued, adding C releases B, and C follows
// A.
AnimationState* AnimatorAdapter::AddAnimation(int track, int animationId, bool) {
    Entry& entry = NewEntry(track, animationId);
    if (Entry* current = GetCurrentEntry(track)) {
        ReleaseWithQueued(std::exchange(current->next, &entry));
    } else {
        PlayDirect(entry, 0);
    }
    return &entry;
}

// Also drops whatever was queued behind the current entry.
void AnimatorAdapter::StopAnimation(int track) {
    if (!GetCurrentEntry(track)) return;
    animator->SetLayerWeight(track, 0);
    ReleaseWithQueued(std::exchange(_tracks.array[track], nullptr));
}

bool AnimatorAdapter::IsPlaying(int track, int animationId) const {
    const Entry* entry = GetCurrentEntry(track);
    return entry && entry->AnimationId() == animationId;
}

bool AnimatorAdapter::IsPlaying(const AnimationState* state) const {
    return state && GetCurrentEntry(state->Track()) == state;
}

// A track that was never used gives null, so callers can ask about it without growing the array.
AnimatorAdapter::Entry* AnimatorAdapter::GetCurrentEntry(int track) const {
    return track >= 0 && track < _tracks.Count() ? _tracks.array[track] : nullptr;
}

// Pooled entries keep the values of their last use, so speed and time are reset here; `next` was
// cleared on release.
AnimatorAdapter::Entry& AnimatorAdapter::NewEntry(int track, int animationId) {
    EnsureInit();
    const AnimationDefinition& definition = DefinitionAt(animations, animationId);
    EnsureTrackCount(track);
    Entry& entry = Engine::Get<EntryPool>().NewState(nullptr, track, animationId);
    entry.speed = 1;
    entry.time = 0;
    entry.adapter = this;
    entry.definition = definition;
    return entry;
}

void AnimatorAdapter::EnsureTrackCount(int track) {
    if (track < 0) throw IndexOutOfRangeError("A track cannot be negative.");
    if (track >= _tracks.Count()) _tracks.SetCount(track + 1);
}

// `isPlaying` must be set before `SetSpeed`, which otherwise would not reach the animator.
void AnimatorAdapter::PlayDirect(Entry& entry, float crossFadeTime) {
    _tracks.array[entry.Track()] = &entry;
    entry.isPlaying = true;
    entry.SetSpeed(entry.speed);
    animator->SetLayerWeight(entry.Track(), 1);
    animator->CrossFade(entry.definition.stateHash, crossFadeTime, entry.Track());
    animator->Update(0);
}

// Clearing `adapter` means that a pointer kept by a caller no longer acts on the animator.
void AnimatorAdapter::Release(Entry& entry) {
    entry.isPlaying = false;
    entry.next = nullptr;
    entry.adapter = nullptr;
    Engine::Get<EntryPool>().ReleaseState(entry);
}

// The link to the next entry is read before `Release` clears it.
void AnimatorAdapter::ReleaseWithQueued(Entry* entry) {
    while (entry) Release(*std::exchange(entry, entry->next));
}

void AnimatorAdapter::OnFrame() {
    for (int track = 0; track < _tracks.Count(); ++track) {
        Entry* entry = _tracks.array[track];
        if (!entry) continue;
        const AnimatorStateInfo info = animator->CurrentState(track);
        // While the layer is in the entry's state, its time is refreshed: length 2 at normalized
        // time 0.75 gives 1.5 seconds.
        if (info.IsName(entry->definition.stateHash)) {
            entry->time = info.length * info.normalizedTime;
            continue;
        }
        // The successor must be saved first, since `Release` clears the link to it.
        Entry* next = entry->next;
        _tracks.array[track] = nullptr;
        Release(*entry);
        if (next) PlayDirect(*next, 0);
    }
}

// The pool outlives this adapter, so current and queued entries are handed back here.
void AnimatorAdapter::OnDestroy() {
    for (Entry*& entry : _tracks.Span()) ReleaseWithQueued(std::exchange(entry, nullptr));
}

}  // namespace Varkel
