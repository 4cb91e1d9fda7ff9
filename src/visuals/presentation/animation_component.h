#pragma once

#include <string>
#include <vector>

#include "core/animation/a_animation.h"
#include "core/containers/auto_indexed_map.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

/// An animated model whose animations and sequences logic links play. Every input answers with the play duration in
/// seconds of what it started, except `id_this`.
class AnimationComponent : public ComponentKind<AnimationComponent> {
    VARKEL_TYPE(AnimationComponent, ComponentDefinition);

public:
    /// Any other input plays the sequence of that key. These two take a float, truncated.
    static constexpr int id_playSequence = 1073741824;
    static constexpr int id_playAnimation = 1073741825;
    /// Answers with the component.
    static constexpr int id_this = 1073741826;

    enum class PlayMode { LoopLast = 0, PlayStraight = 2 };

    /// Animations played one after another on one track.
    struct Sequence {
        VARKEL_RECORD(Sequence);

        int track = 0;
        /// A label for people.
        std::string name;
        /// At least one.
        std::vector<int> animations;
        /// Kept with the record; playing does not use it.
        float firstAnimationTime = 0;
        /// Seconds of cross-fade into the first animation.
        float crossFadeTime = 0;
        /// `LoopLast` loops the last animation; `PlayStraight` loops none.
        PlayMode mode = PlayMode::LoopLast;
    };

    struct SequenceMap : AutoIndexedMap<Sequence> {
        VARKEL_RECORD(SequenceMap, AutoIndexedMap<Sequence>);
    };

    class Data : public BaseComponent, public IChild, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        Ref<AAnimation> animation;
        SequenceMap sequences;
        /// Looped from the start when 0 or more.
        int defaultAnimation = -1;
        Vector3 scale = kOne;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        /// A command, or the key of a sequence that it has.
        bool HasInputChannel(int number) const {
            return number == id_playSequence || number == id_playAnimation || number == id_this ||
                   sequences.ContainsKey(number);
        }
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }

        AAnimation* Instance() const { return _instance.Get(); }

        /// Copies the template under `parent`.
        AAnimation& CreateAnimation(Transform& parent) const;
        /// Gives the copy the stored place, rotation and scale.
        void UpdateVisual(AAnimation& instance) const;
        /// Plays a sequence and returns the play duration of its first animation. An unknown key throws.
        float PlaySequence(int id);

    private:
        ElementReference _parent;
        Ref<AAnimation> _instance;
        Quaternion rotation = kIdentity;
        Ref<LevelPlayer> _player;
    };
};

}  // namespace Varkel
