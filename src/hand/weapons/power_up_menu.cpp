/*
 * Shows the player's weapons with their counts, and pays for a use with a stored item or a watched
 * ad. UpdateUI has to run first, since it stores the context and set that clicks rely on. A click
 * reads the count from the game progress, not from the button, before it goes on to Spend or
 * OfferAd.
 */
#include "hand/weapons/power_up_menu.h"

#include "flow/context/a_game_context.h"
#include "flow/items/item_set.h"
#include "flow/progress/a_game_progress.h"
#include "platform/render/sprite.h"
#include "platform/services/grindle.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

QuantityItemSetData& Quantities(const AGameContext& context, const ItemSet& set) {
    return context.GameProgressValue().GetQuantityItemSet(set);
}

}  // namespace

VARKEL_FIELDS(PowerUpMenu, buttons, itemCountPerRewardedAdd, adCountPrefix);

void PowerUpMenu::UpdateUI(AGameContext& context, ItemSet& set) {
    itemCountPerRewardedAdd = Grindle::GetRemoteInt("weapon_amount", itemCountPerRewardedAdd);
    _context = context;
    _set = set;

    const QuantityItemSetData& quantities = Quantities(context, set);
    std::vector<int> shown;
    for (const auto [id, item] : set.items.AllPairs()) {
        if (quantities.HasOrHad(id)) shown.push_back(id);
    }
    // Sorted by id, so that the buttons keep their order whatever order the set lists its items
    // in.
    std::ranges::sort(shown);
    buttons.SetCount(static_cast<int>(shown.size()));
    for (int i = 0; i < buttons.Count(); ++i) ShowItem(buttons[i], shown[i], quantities[shown[i]]);
}

void PowerUpMenu::ShowItem(UIItem& button, int id, int quantity) {
    button.buttons.at(0).OnClick.Renew(this, &PowerUpMenu::OnPowerUpClick);
    button.images.at(0)->sprite = _set->items[id].sprite;
    button.styledTexts.at(kQuantity)->text = std::to_string(quantity);
    // With 2 per ad and the prefix "x" this reads "2x".
    button.styledTexts.at(kAdCount)->text = std::to_string(itemCountPerRewardedAdd) + adCountPrefix;
    button.tag = id;
    button.SetState(quantity == 0 ? kUsedUp : kOwned);
    button.GetSceneObject().SetName(_set->items[id].name);  // Scripted play finds the buttons by name.
}

void PowerUpMenu::PlayExtraAnims(int anim) {
    for (int i = 0; i < buttons.Count(); ++i) buttons[i].PlayExtraAnim(anim);
}

void PowerUpMenu::OnPowerUpClick(UIItem& item, int /*buttonIndex*/) {
    if (!OnItemClick) return;
    if (Quantities(*_context, *_set)[item.tag] < 1) return OfferAd(item.tag);
    if (acceptsItem.AskOr(true)) Spend(item.tag);
}

void PowerUpMenu::Spend(int id) {
    Quantities(*_context, *_set).TryConsume(id, 1);
    _context->FireAnalyticsEvent("used_" + _set->items[id].name);
    // Saved before the listeners run, so the payment is recorded before the item is put to use.
    _context->SaveProgress();
    OnItemClick(*_set, id);
}

void PowerUpMenu::OfferAd(int id) {
    using Result = AGameContext::ClaimResult;

    // The reward is the player's even if the level, and this menu with it, is gone by the time the ad ends.
    const auto onResult = [menu = Ref(this), context = _context, set = _set, id,
                           count = itemCountPerRewardedAdd](Result result) {
        // An impression does not end the ad: time stays stopped until another result comes, which
        // restarts it even when nothing was earned.
        if (result == Result::Impression) return;
        Time::SetScale(1);
        if (result != Result::Claimed || !context) return;

        const bool useOne = menu && menu->acceptsItem.AskOr(true);
        // One of the reward may go straight into use: of 2, only 1 is stored if the menu still
        // exists and the item is accepted, otherwise both. The max keeps a count of 0 from
        // becoming -1.
        Quantities(*context, *set).AddItem(id, std::max(useOne ? count - 1 : count, 0));
        context->SaveProgress();
        if (useOne) {
            menu->OnItemClick(*set, id);
        } else if (menu) {
            menu->UpdateUI(*context, *set);
        }
    };
    // Stopped before the claim, so that a result delivered at once restarts time after this and
    // not before.
    Time::SetScale(0);
    _context->ClaimReward("rw_" + _set->items[id].name, onResult);
}

void PowerUpMenu::AddTestItems(AGameContext& context, const ItemSet& set) {
    for (const int id : {0, 1, 2}) Quantities(context, set).AddItem(id, 1);
    context.SaveProgress();
}

}  // namespace Varkel::Kolvark
