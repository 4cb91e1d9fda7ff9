#pragma once

#include "flow/menus/base_menu.h"
#include "flow/menus/session_watch.h"

namespace Varkel {

class Button;
class ChallengeListUI;

/// Gives a menu that is shown over a level a button to the challenge list.
class OpenChallengeUIExtension : public MenuExtension {
    VARKEL_TYPE(OpenChallengeUIExtension, MenuExtension);

    Ref<ChallengeListUI> challengeMenuRes;
    Ref<Button> openMenuButton;

    /// These throw before the first preparation.
    BaseMenu& Menu() const { return *_menu; }
    MenuManager& GetMenuManager() const { return _menu->Flow(); }

    void Prepare(BaseMenu& menu) override;
    virtual void NewSessionStarted();

    void OpenMenu();
    /// The list, made on first use.
    ChallengeListUI& ChallengeMenuSafe();
    void ChallengeMenuBack();

private:
    void OnDestroy() override;

    Ref<ChallengeListUI> _challengeMenu;
    Ref<BaseMenu> _menu;
    SessionWatch _session;
};

}  // namespace Varkel
