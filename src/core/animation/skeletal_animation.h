#pragma once

#include "core/animation/a_animation.h"
#include "core/animation/animation_owners.h"

namespace Varkel {

class AnimationClip;
class ContentReader;
class Json;
class Skeleton;
class SkeletonData;
struct TrackEntry;

/// An `AAnimation` over a 2D skeleton, which does the queueing and mixing.
class SkeletalAnimation : public AAnimation, public IAnimationOwner {
    VARKEL_TYPE(SkeletalAnimation, AAnimation);

    /// Content may write just the name of the skeleton's animation.
    class AnimationDefinition : public Animation {
        VARKEL_RECORD(AnimationDefinition);

        const std::string& Name() const { return _name; }
        const std::string& ToString() const { return _name; }
        const std::string& AnimationName() const { return _animationName; }
        /// Null before `EnsureInit`, and when the skeleton has no animation of that name.
        AnimationClip* GetAnimation() const;
        float Duration() const override;

        void EnsureInit(const SkeletonData& data);
        void ReadContent(const Json& json, ContentReader& reader);

    private:
        std::string _name;
        std::string _animationName;
        Ref<AnimationClip> _animation;
    };

    /// Once released it reads as a stopped animation of no length, and ignores writes.
    class Entry : public AnimationState {
    public:
        TrackEntry* Value() const { return _entry.get(); }

        float Speed() const override;
        void SetSpeed(float speed) override;
        float Duration() const override;
        float Time() const override;
        void SetTime(float time) override;
        const void* RealState() const override { return _entry.get(); }
        void SetRealState(std::shared_ptr<void> state) override;
        bool Loop() const override;
        void SetLoop(bool loop) override;

    private:
        std::shared_ptr<TrackEntry> _entry;
    };

    /// The one on its own object unless set.
    Ref<Skeleton> skeleton;
    std::vector<AnimationDefinition> animations;

    using AAnimation::GetCurrent, AAnimation::QueueStop, AAnimation::StopAnimation;

    std::vector<std::string> AnimationList() const override;
    const Animation& GetAnimation(int index) const override { return DefinitionAt(animations, index); }
    AnimationState* SetAnimation(int track, int animationId, bool loop, float crossFadeTime) override;
    AnimationState* AddAnimation(int track, int animationId, bool loop) override;
    void StopAnimation(int track) override;
    bool IsPlaying(int track, int animationId) const override;
    bool IsPlaying(const AnimationState* state) const override;
    bool PrepareForEditor() override { return EnsureInit(); }
    bool EnsureInit() override;
    AnimationState* GetCurrent(int track) const override;
    Color GetColor() const override;
    void SetColor(Color color) override;
    void QueueStop(int track) override;
    void ForceUpdate() override;
    /// These throw for an empty track.
    void SetTrackWeight(int track, float weight) override;
    float GetTrackWeight(int track) const override;

    AAnimation* GetAnimationPlayer() override { return this; }

    /// Logs what each track plays and has queued.
    void PrintTrack() const;

private:
    AnimationClip* ClipToPlay(int animationId);
    TrackEntry& RequireCurrent(int track) const;
    void Stop(TrackEntry& entry);

    bool _initialized = false;
};

/// The same player for a `SkeletonGraphic` under a canvas.
class SkeletalGraphicAnimation : public SkeletalAnimation {
    VARKEL_TYPE(SkeletalGraphicAnimation, SkeletalAnimation);
};

}  // namespace Varkel
