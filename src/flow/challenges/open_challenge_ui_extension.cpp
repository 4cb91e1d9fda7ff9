/*
 * Wires the open button once per player session, and creates a single list menu that is pushed and
 * popped on the menu manager.
 */
#include "flow/challenges/open_challenge_ui_extension.h"

#include "flow/challenges/challenge_list_ui.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"

namespace Varkel {

VARKEL_FIELDS(OpenChallengeUIExtension, challengeMenuRes, openMenuButton);

void OpenChallengeUIExtension::Prepare(BaseMenu& menu) {
    // Refreshed on every preparation, ahead of the session check, because GetMenuManager goes
    // through it.
    _menu = menu;
    if (_session.IsNew(menu.Flow().CurrentPlayer())) NewSessionStarted();
}

void OpenChallengeUIExtension::NewSessionStarted() {
    Wire(openMenuButton, this, &OpenChallengeUIExtension::OpenMenu);
}

void OpenChallengeUIExtension::OpenMenu() {
    GetMenuManager().PushMenu(ChallengeMenuSafe());
}

ChallengeListUI& OpenChallengeUIExtension::ChallengeMenuSafe() {
    // Later openings reuse this instance, so its back button is wired only here. OnDestroy removes
    // it along with this extension.
    if (!_challengeMenu) {
        _challengeMenu = Instantiate(*challengeMenuRes);
        Wire(_challengeMenu->backButton, this, &OpenChallengeUIExtension::ChallengeMenuBack);
    }
    return *_challengeMenu;
}

void OpenChallengeUIExtension::ChallengeMenuBack() {
    GetMenuManager().PopMenuControlled(*_challengeMenu);
}

void OpenChallengeUIExtension::OnDestroy() {
    if (_challengeMenu) _challengeMenu->GetSceneObject().Destroy();
}

}  // namespace Varkel
