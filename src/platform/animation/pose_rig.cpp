/*
 * Binds clips to scene objects and turns playbacks into property values. Bind resolves each track
 * to a slot, one per animated property, and notes the value found there as its rest. A frame then
 * runs Reset, one Blend per layer, an optional Tint, and Write, with events raised afterwards. The
 * slots and the pose run in parallel by index, and channels refer to slots by index, so slots are
 * added at the end and never removed.
 */
#include "platform/animation/pose_rig.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/transform.h"

namespace Varkel {
namespace {

/// '*' stands for any run of letters.
bool Matches(std::string_view name, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return name == pattern;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    // The star may stand for nothing, hence the start at its own position: "arm*" matches "arm"
    // with an empty remainder. The recursion deals with further stars.
    for (size_t end = star; end <= name.size(); ++end) {
        if (Matches(name.substr(end), pattern.substr(star + 1))) return true;
    }
    return false;
}

/// Each step of the path is looked for at any depth. A plain name finds the nearest match, a pattern every one.
void FindTargets(SceneObject& from, std::string_view path, std::vector<SceneObject*>& targets) {
    // An empty rest ends the recursion: the path has been walked and this is a target.
    if (path.empty() || path == ".") return targets.push_back(&from);
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (step == "..") {
        if (Transform* parent = from.GetTransform().Parent()) FindTargets(parent->GetSceneObject(), rest, targets);
        return;
    }

    // Breadth first, so the nearest match comes up first. The list grows while it is walked, hence
    // the index, and entry 0 is the start itself, which is not a candidate.
    std::vector<SceneObject*> queue{&from};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (i > 0 && Matches(queue[i]->Name(), step)) {
            FindTargets(*queue[i], rest, targets);
            // A plain name settles on its nearest match even if the rest of the path leads nowhere
            // below it.
            if (step.find('*') == step.npos) return;
        }
        for (Transform* child : queue[i]->GetTransform().Children()) queue.push_back(&child->GetSceneObject());
    }
}

}  // namespace

PoseRig::PoseRig(SceneObject& root) : _root(root) {}

void PoseRig::Bind(const AnimationClip& clip) {
    // Callers can bind on every update at little cost. Tracks added to a clip after its first
    // binding are not picked up.
    if (FindBound(clip)) return;
    BoundClip bound{clip};
    std::vector<SceneObject*> targets;
    for (const AnimationClip::Track& track : clip.tracks) {
        targets.clear();
        FindTargets(*_root, track.target, targets);
        if (targets.empty() && !track.optional) ReportOnce(fmt::format("there is no '{}' to animate", track.target));
        for (SceneObject* target : targets) BindTrack(track, *target, bound);
    }
    // Offsets are applied on top of absolute values, whichever was written first.
    std::ranges::stable_sort(bound.channels, {}, &Channel::relative);
    _clips.push_back(std::move(bound));
}

void PoseRig::BindTrack(const AnimationClip::Track& track, SceneObject& target, BoundClip& bound) {
    std::optional<AnimatedProperty> property = AnimatedProperty::Find(target, track.property);
    if (!property) {
        if (!track.optional) ReportOnce(fmt::format("'{}' has no '{}' to animate", target.Name(), track.property));
        return;
    }
    const Channel channel{&track, SlotFor(std::move(*property), target), AnimatedProperty::IsRelative(track.property)};
    // A later track takes over from an earlier one on the same slot. Axes 0 and 1 live side by
    // side, but a following track with a negative axis removes both. This also folds together a
    // target that a path found twice.
    std::erase_if(bound.channels, [&](const Channel& earlier) {
        return earlier.slot == channel.slot && earlier.relative == channel.relative &&
               (track.axis < 0 || earlier.track->axis == track.axis);
    });
    bound.channels.push_back(channel);
}

void PoseRig::BindTint(std::string_view name) {
    // The pattern does not match the starting object, so the root is put in by hand.
    std::vector<SceneObject*> targets{_root.Get()};
    FindTargets(*_root, "*", targets);
    for (SceneObject* target : targets) {
        if (auto property = AnimatedProperty::Find(*target, name))
            _slots[SlotFor(std::move(*property), *target)].tinted = true;
    }
}

size_t PoseRig::SlotFor(AnimatedProperty property, SceneObject& target) {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].property.owner == property.owner && _slots[i].property.name == property.name) return i;
    }
    // The rest value is whatever the property holds at its first binding; clips bound later that
    // key it share this slot and that value.
    _pose.push_back(property.get());
    _slots.push_back({std::move(property), _pose.back(), false, target, target.GetTransform().Parent()});
    return _slots.size() - 1;
}

const PoseRig::BoundClip* PoseRig::FindBound(const AnimationClip& clip) const {
    const auto found =
        std::ranges::find(_clips, clip.Id(), [](const BoundClip& bound) { return ObjectId(bound.clip); });
    return found == _clips.end() ? nullptr : &*found;
}

void PoseRig::Reset() {
    std::ranges::transform(_slots, _pose.begin(), &Slot::rest);
}

void PoseRig::Blend(const CrossFader& layer, float weight, bool additive) {
    if (layer.IsEmpty() || !(weight > 0)) return;
    // The oldest playback is sampled in full and each newer one is mixed over the result: a
    // presence of 0.25 moves it a quarter of the way. The finished layer then goes over the pose
    // by the weight.
    Sample(layer.Playbacks().front(), additive, _layerPose);
    for (const Playback& playback : layer.Playbacks().subspan(1)) {
        Sample(playback, additive, _clipPose);
        Mix(_layerPose, _clipPose, playback.presence);
    }
    Mix(_pose, _layerPose, weight);
}

void PoseRig::Sample(const Playback& playback, bool additive, std::vector<Vector4>& pose) const {
    pose = _pose;
    const BoundClip* bound = FindBound(*playback.clip);
    if (!bound) return;
    if (!additive) {
        for (const Channel& channel : bound->channels) {
            // Outside additive layers an offset starts from rest, not from the layers below. With
            // rest 10 and 14 from below, it is applied to 10; an additive layer would apply it to
            // 14.
            if (channel.relative) pose[channel.slot] = _slots[channel.slot].rest;
        }
    }
    const AnimationClip& clip = *playback.clip;
    const float time = playback.ClipTime();
    for (const auto& [track, slot, relative] : bound->channels) {
        pose[slot] = _slots[slot].property.Apply(pose[slot], clip.Sample(*track, time), track->axis, relative);
    }
}

void PoseRig::Mix(std::vector<Vector4>& pose, const std::vector<Vector4>& target, float weight) const {
    if (weight >= 1) {
        pose = target;
        return;
    }
    for (size_t i = 0; i < pose.size(); ++i) {
        if (pose[i] != target[i]) pose[i] = _slots[i].property.Mix(pose[i], target[i], weight);
    }
}

void PoseRig::Tint(Vector4 color) {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].tinted) _pose[i] *= color;
    }
}

void PoseRig::Write() {
    // Setters may bind more slots, so the size is read anew on each pass and the pose is indexed
    // rather than iterated. The deque keeps the slot reference valid as it grows.
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Slot& slot = _slots[i];
        if (!slot.property.owner || !slot.target || slot.target->GetTransform().Parent() != slot.parent) continue;
        // Setters are skipped for values that already hold, which spares their hooks.
        if (slot.property.get() != _pose[i]) slot.property.set(_pose[i]);
    }
}

void PoseRig::Raise(const AnimationClip::Cue& event) {
    std::vector<SceneObject*> targets;
    FindTargets(*_root, event.target, targets);
    bool called = false;
    // The |= does not short-circuit, so every target gets the message even after one has answered.
    for (SceneObject* target : targets) called |= target->SendMessage(event.method, event.argument);
    if (event.target.empty()) {
        // Without a named target the event climbs from the root until some parent answers.
        for (Transform* up = _root->GetTransform().Parent(); up && !called; up = up->Parent()) {
            called = up->GetSceneObject().SendMessage(event.method, event.argument);
        }
    }
    if (!called) ReportOnce(fmt::format("nothing receives the animation event '{}'", event.method));
}

void PoseRig::ReportOnce(std::string problem) {
    if (std::ranges::find(_reported, problem) != _reported.end()) return;
    Log::Error("{}: {}", _root->Path(), problem);
    _reported.push_back(std::move(problem));
}

}  // namespace Varkel
