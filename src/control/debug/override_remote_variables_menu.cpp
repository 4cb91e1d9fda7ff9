/*
 * Fills a dropdown with the names of the server's sets and stores the one picked. Prepare asks for
 * the names, which come back through a callback to GetKeys, and ApplyServerSet reveals the info
 * text from a second callback. Both callbacks test a handle first, in case the page or the text
 * has gone.
 */
#include "control/debug/override_remote_variables_menu.h"

#include "control/context/kolvark_game_context.h"
#include "flow/menus/menu_helpers.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(OverrideRemoteVariablesMenu, serverSetApplyButton, serverTagsDropdown, closeButton, serverSetinfoText);

void OverrideRemoteVariablesMenu::Prepare(GameContext& gameContext) {
    Wire(serverSetApplyButton, this, &OverrideRemoteVariablesMenu::ApplyServerSet);
    Wire(closeButton, this, &DebugScreen::Hide);
    context = dynamic_cast<KolvarkGameContext*>(&gameContext);
    // Hidden at every opening, so that the text speaks for this visit's choice alone.
    serverSetinfoText->GetSceneObject().SetActive(false);
    context->overrideRemoteVariables.GetKeys([self = Ref(this)](std::vector<std::string> names) {
        if (self) self->GetKeys(std::move(names));
    });
}

void OverrideRemoteVariablesMenu::GetKeys(std::vector<std::string> names) const {
    serverTagsDropdown->SetOptions(std::move(names));
}

void OverrideRemoteVariablesMenu::ApplyServerSet() const {
    const std::string name = serverTagsDropdown->SelectedText();
    // Nothing is selected while the list is empty.
    if (name.empty()) return;
    context->overrideRemoteVariables.OverrideServerSet(name, [info = serverSetinfoText] {
        if (info) info->GetSceneObject().SetActive(true);
    });
}

}  // namespace Varkel::Kolvark
