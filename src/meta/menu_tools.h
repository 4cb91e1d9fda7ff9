#pragma once

#include <string>

#include "core/scheduling/routine_manager.h"
#include "flow/context/a_game_context.h"

namespace Varkel {
class BaseMenu;
class CanvasGroup;
class Component;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The analytics events that follow one rewarded ad. An empty name sends nothing.
struct AdEvents {
    std::string impression;
    std::string completed;
    /// Sent for a failed ad too.
    std::string skipped;
    AGameContext::AnalyticsParameters parameters;
};

// These play a rewarded ad and pass on each report, unless the menu is gone by then. What `onResult` changes is saved
// as one.

/// Each report first sends its event.
void WatchAd(BaseMenu& menu, AdEvents events, AGameContext::ClaimCallback onResult);
/// The menu takes no taps until the first report. `eventName` is the context's to send, and may be empty.
void WatchAdLocked(BaseMenu& menu, const std::string& eventName, AGameContext::ClaimCallback onResult);

/// Shows or hides the component's object.
void SetShown(const Component& component, bool shown);
/// Whether the group catches and answers taps.
void SetUsable(CanvasGroup& group, bool usable);
/// Makes the group invisible and unusable.
void Conceal(CanvasGroup& group);
/// Fades the group in after `delay` seconds, and makes it usable at the end unless stopped.
RoutineManager::Routine FadeIn(RoutineManager& scheduler, CanvasGroup& group, float delay, float seconds = 0.2f);
/// Calls `action` after `seconds`, unless stopped.
RoutineManager::Routine RunAfter(RoutineManager& scheduler, float seconds, std::function<void()> action);

/// Destroys the children of `parent` that follow the first `keep`.
void DestroyChildren(const Component& parent, int keep = 0);
/// Puts a copy of `original` at the origin of `parent`, unturned.
SceneObject& InstantiateAtOrigin(const SceneObject& original, const Component& parent);

/// Redraws the HUD's coins and weapons, if there is a HUD.
void RefreshHud(const MenuManager& flow);
/// Pushes the skin market, whose back button will pop it; null when the flow controller has none.
BaseMenu* PushSkinMarket(MenuManager& flow);

}  // namespace Varkel::Kolvark
