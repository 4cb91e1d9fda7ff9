#pragma once

#include "core/animation/a_animation.h"
#include "core/containers/exposed_list.h"
#include "platform/animation/animator_id.h"

namespace Varkel {

class AnimationClip;
class Animator;

/// An `AAnimation` over an animator: a track is a layer and an animation a state. An animation ends when its layer
/// leaves that state, so looping and ending are up to the controller.
class AnimatorAdapter : public AAnimation {
    VARKEL_TYPE(AnimatorAdapter, AAnimation);

    /// Content may write just the name of the state.
    struct AnimationDefinition : Animation {
        VARKEL_RECORD(AnimationDefinition);

        /// Its name is the state's.
        Ref<AnimationClip> clip;
        /// Names the state in place of `clip`, for one whose clip is written inside the controller.
        AnimatorId state;
        /// The float parameter that carries this animation's speed; without one the animator's speed does.
        AnimatorId speedKey;
        AnimatorId stateHash;

        void Initialize(const Animator* animator);
        float Duration() const override;
        void ReadContent(const Json& json, ContentReader& reader);
    };

    class Entry : public AnimationState {
    public:
        float Speed() const override { return speed; }
        void SetSpeed(float value) override;
        float Duration() const override { return definition.Duration(); }
        float Time() const override { return time; }
        void SetTime(float value) override;
        const void* RealState() const override { return this; }
        void SetRealState(std::shared_ptr<void>) override {}
        bool Loop() const override { return false; }
        void SetLoop(bool) override {}

        Entry* next = nullptr;
        Ref<AnimatorAdapter> adapter;
        AnimationDefinition definition;  ///< A copy, because callers may keep the entry longer than the adapter.
        float speed = 1;
        bool isPlaying = false;
        float time = 0;
    };

    /// The one on its own object unless set.
    Ref<Animator> animator;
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
    AnimationState* GetCurrent(int track) const override { return GetCurrentEntry(track); }
    Color GetColor() const override { return kWhite; }
    void SetColor(Color) override {}
    void QueueStop(int) override {}
    void ForceUpdate() override {}

    Entry* GetCurrentEntry(int track) const;

private:
    Entry& NewEntry(int track, int animationId);
    void EnsureTrackCount(int track);
    void PlayDirect(Entry& entry, float crossFadeTime);
    static void Release(Entry& entry);
    static void ReleaseWithQueued(Entry* entry);

    void OnFrame() override;
    void OnDestroy() override;

    bool _initialized = false;
    ExposedList<Entry*> _tracks;
};

}  // namespace Varkel
