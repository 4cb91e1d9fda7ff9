#pragma once

#include <string_view>

#include "core/scheduling/action_manager.h"

namespace Varkel {

class ClipPlayer;

/// Plays a clip on an `ActionManager`'s clock instead of the frame's. It stands still once the action ends or is
/// stopped.
namespace AnimationExtensions {

/// Stops every clip first. The handle is a finished one when the player has no such clip.
ActionManager::Action PlayState(ClipPlayer& player, std::string_view anim, ActionManager& actionManager);

/// Throws `ArgumentError` when the player has no such clip.
ActionManager::Action CrossFadeState(ClipPlayer& player, std::string_view anim, ActionManager& actionManager,
                                     float fadeTime);

}  // namespace AnimationExtensions
}  // namespace Varkel
