/*
 * Runs an animated model in a level: the start makes a copy of the template, and logic inputs then
 * play single animations or whole sequences on that copy. Inputs work on the copy directly, so the
 * start has to come first.
 */
#include "visuals/presentation/animation_component.h"

#include "core/animation/a_animation.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

VARKEL_FIELDS(AnimationComponent::Sequence, track, name, animations, firstAnimationTime, crossFadeTime, mode);
VARKEL_FIELDS(AnimationComponent::SequenceMap);
VARKEL_COMPONENT(AnimationComponent, _parent, animation, sequences, defaultAnimation, rotation, scale);

void AnimationComponent::Data::Start(const InitArgs& args) {
    _instance = CreateAnimation(*args.parentTr);
    _player = args.player;
    // A negative default starts nothing here, and the model waits for an input.
    if (defaultAnimation >= 0) _instance->PlayAnimation(defaultAnimation, true, 0);
}

AAnimation& AnimationComponent::Data::CreateAnimation(Transform& parent) const {
    AAnimation& instance = Instantiate(*animation, &parent);
    UpdateVisual(instance);
    return instance;
}

void AnimationComponent::Data::UpdateVisual(AAnimation& instance) const {
    Transform& transform = instance.GetTransform();
    transform.SetLocalPose({position, rotation});
    transform.SetLocalScale(scale);
}

float AnimationComponent::Data::PlaySequence(int id) {
    const Sequence& sequence = sequences[id];
    AnimationState* first =
        _instance->PlayAnimation(sequence.track, sequence.animations.at(0), false, sequence.crossFadeTime);
    // Starting from the first state lets a sequence of one animation loop that same animation.
    AnimationState* last = first;
    for (size_t i = 1; i < sequence.animations.size(); ++i) {
        last = _instance->QueueAnimation(sequence.track, sequence.animations[i], false);
    }
    // With animations 4, 7 and 9, 4 starts at once, 7 and 9 wait in the queue, and only 9 loops.
    if (sequence.mode == PlayMode::LoopLast && last) last->SetLoop(true);
    // Queued animations are not counted: three of one second each still answer 1.
    return first ? first->PlayDuration() : 0;
}

Value AnimationComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case id_playSequence: return PlaySequence(static_cast<int>(input.AsFloat()));
        case id_playAnimation: {
            AnimationState* state = _instance->PlayAnimation(static_cast<int>(input.AsFloat()), false, 0);
            return state ? state->PlayDuration() : 0.f;
        }
        case id_this: return this;
        // The command numbers are matched first, so a sequence stored under one of them can be
        // played only through `id_playSequence`.
        default: return PlaySequence(index);
    }
}

}  // namespace Varkel
