/*
 * Moves a clip by hand: the play state's own speed is set to zero, and a timed action writes its
 * time from the action's progress. Both entry points get a state from the player and pass it to
 * `Drive`, which hands it to the action as its data.
 */
#include "core/animation/animation_extensions.h"

#include "platform/animation/clip_player.h"

namespace Varkel::AnimationExtensions {
namespace {

using SharedPlayState = std::shared_ptr<ClipPlayer::PlayState>;

// The data must hold exactly a `SharedPlayState`, or the cast throws. Progress 0.25 of a 2-second
// clip gives time 0.5.
void UpdateAnimation(const ActionManager::UpdateParams& params) {
    const auto& state = std::any_cast<const SharedPlayState&>(params.data);
    state->time = params.progress * state->clip->length;
}

// With speed zero the player adds no movement of its own to the times the action writes.
ActionManager::Action Drive(const SharedPlayState& state, ActionManager& actionManager) {
    state->speed = 0;
    return actionManager.DoTimedAction(state->clip->length, &UpdateAnimation, nullptr, state);
}

}  // namespace

ActionManager::Action PlayState(ClipPlayer& player, std::string_view anim, ActionManager& actionManager) {
    player.Stop();
    const SharedPlayState state = player.Play(anim);
    return state ? Drive(state, actionManager) : ActionManager::Action();
}

ActionManager::Action CrossFadeState(ClipPlayer& player, std::string_view anim, ActionManager& actionManager,
                                     float fadeTime) {
    const SharedPlayState state = player.CrossFade(anim, fadeTime);
    if (!state) throw ArgumentError("There is no clip '" + std::string(anim) + "' to fade to.");
    return Drive(state, actionManager);
}

}  // namespace Varkel::AnimationExtensions
