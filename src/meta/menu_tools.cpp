/*
 * Gives the menus common helpers for rewarded ads, timed fades, scene children and the HUD. Both
 * ad functions go through Claim, which drops reports for a menu that is gone and groups the
 * saving. The timed helpers return their routine, and stopping it skips the final step.
 */
#include "meta/menu_tools.h"

#include "control/context/kolvark_game_context.h"
#include "flow/market/base_market_menu.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/menu_manager.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {
namespace {

using ClaimResult = AGameContext::ClaimResult;

void Claim(BaseMenu& menu, const std::string& eventName, AGameContext::ClaimCallback onResult) {
    // The Ref is tested before onResult runs, which is why the callbacks passed in below can hold
    // a plain reference to the menu.
    menu.Flow().Context().ClaimReward(eventName, [menu = Ref(menu), onResult](ClaimResult result) {
        if (!menu) return;
        const AGameContext::SaveBatch batch(menu->Flow().Context());
        onResult(result);
    });
}

}  // namespace

void WatchAd(BaseMenu& menu, AdEvents events, AGameContext::ClaimCallback onResult) {
    Claim(menu, "", [&menu, events, onResult](ClaimResult result) {
        // Any result other than an impression or a claim counts as skipped.
        const std::string& name = result == ClaimResult::Impression ? events.impression
                                  : result == ClaimResult::Claimed  ? events.completed
                                                                    : events.skipped;
        menu.Flow().Context().FireAnalyticsEvent(name, events.parameters);
        onResult(result);
    });
}

void WatchAdLocked(BaseMenu& menu, const std::string& eventName, AGameContext::ClaimCallback onResult) {
    menu.SetInteractable(false);
    Claim(menu, eventName, [&menu, onResult](ClaimResult result) {
        // Unlocking comes before onResult, so onResult may lock the menu again, though only until
        // the next report.
        menu.SetInteractable(true);
        onResult(result);
    });
}

void SetShown(const Component& component, bool shown) {
    component.GetSceneObject().SetActive(shown);
}

void SetUsable(CanvasGroup& group, bool usable) {
    group.interactable = group.blocksRaycasts = usable;
}

void Conceal(CanvasGroup& group) {
    group.alpha = 0;
    SetUsable(group, false);
}

// Does not hide the group itself, so callers conceal it first.
RoutineManager::Routine FadeIn(RoutineManager& scheduler, CanvasGroup& group, float delay, float seconds) {
    const float total = std::max(delay + seconds, 0.f);
    // One routine covers both wait and fade: alpha is 1 minus the remaining time over the fade
    // time. With a delay of 2 and a fade of 0.2 seconds, 1.1 seconds remain at half progress,
    // giving -4.5, clamped to 0; with 0.1 seconds left alpha is 0.5.
    const auto fade = [group = Ref(group), total, seconds](float progress) {
        if (group) group->alpha = Clamp01(1 - (1 - progress) * total / seconds);
    };
    return scheduler.DoRoutine(fade, total, [group = Ref(group)](bool complete) {
        if (!complete || !group) return;
        group->alpha = 1;
        SetUsable(*group, true);
    });
}

RoutineManager::Routine RunAfter(RoutineManager& scheduler, float seconds, std::function<void()> action) {
    const auto finish = [action](bool complete) {
        if (complete) action();
    };
    return scheduler.DoAction(finish, seconds);
}

void DestroyChildren(const Component& parent, int keep) {
    const Transform& transform = parent.GetTransform();
    // Runs backwards because each destroyed child shifts those after it. With five children and a
    // keep of 2, indexes 4, 3 and 2 go.
    for (int i = transform.ChildCount() - 1; i >= keep; --i) transform.GetChild(i).GetSceneObject().DestroyImmediate();
}

SceneObject& InstantiateAtOrigin(const SceneObject& original, const Component& parent) {
    SceneObject& copy = Instantiate(original, &parent.GetTransform());
    copy.GetTransform().SetLocalPosition(kZero);
    copy.GetTransform().SetLocalRotation(kIdentity);
    return copy;
}

void RefreshHud(const MenuManager& flow) {
    if (BaseMenu* hud = flow.CurrentHud()) hud->Prepare();
}

BaseMenu* PushSkinMarket(MenuManager& flow) {
    auto* market = MenuReference::Cast<BaseMarketMenu>(flow.ExtraMenu(KolvarkGameContext::kMarketMenu));
    if (!market) return nullptr;
    // Coins may have been spent in the market, so the HUD is redrawn once the menu has been
    // popped.
    market->backButtonAction = [](BaseMarketMenu& closing) {
        closing.Flow().PopMenuControlled(closing);
        RefreshHud(closing.Flow());
    };
    // The result is also null when the push is refused.
    return flow.PushMenu(*market) ? market : nullptr;
}

}  // namespace Varkel::Kolvark
