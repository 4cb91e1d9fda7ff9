#pragma once

#include "core/effects/reusable_reference.h"
#include "flow/menus/base_menu.h"
#include "flow/menus/session_watch.h"

namespace Varkel {
class BaseMarketMenu;
class Button;
class CanvasGroup;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The start menu's way into the skin market: not in the first levels, in bonus levels, or while a skin is on trial.
class ButtonsExtension : public MenuExtension {
    VARKEL_TYPE(ButtonsExtension, MenuExtension);

    std::string remote_marketStartLevel;
    int marketStartLevelNumber = 4;
    Ref<Button> skinButton;
    Ref<CanvasGroup> marketButtonsGroup;
    ReusableReference skinButtonClickSoundEffect;

    void Prepare(BaseMenu& menu) override;
    void ReadRemote();
    void SetMarketEnabled(bool enabled);
    /// Null when the flow controller has none.
    BaseMarketMenu* MarketInstance() const;
    void SkinButtonAction();
    void MarketBack(BaseMarketMenu& market);

private:
    bool IsMarketOffered() const;

    Ref<BaseMenu> _menu;
    SessionWatch _session;
};

}  // namespace Varkel::Kolvark
