/*
 * Locks a menu for the length of a claim and forwards only a success.
 */
#include "flow/challenges/claim_gate.h"

#include "flow/context/a_game_context.h"
#include "flow/menus/menu_manager.h"

namespace Varkel {

void ClaimFromMenu(BaseMenu& menu, const std::string& claimKey, std::function<void()> onClaimed) {
    menu.SetInteractable(false);
    menu.Flow().Context().ClaimReward(claimKey, [blocked = Ref(menu), onClaimed](AGameContext::ClaimResult result) {
        if (!blocked) return;
        // Unlocks before checking the result, so an unsuccessful claim leaves the menu usable too.
        blocked->SetInteractable(true);
        if (result == AGameContext::ClaimResult::Claimed) onClaimed();
    });
}

}  // namespace Varkel
