#include "flow/items/prize_display_menu.h"

#include "flow/menus/menu_helpers.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(PrizeDisplayMenu, backButton, claimButton, title, prizeCollection, coinIcon, singleItemIconImageIndex,
              quantitiableItemIconImageIndex);

void PrizeDisplayMenu::OnCreate() {
    BaseMenu::OnCreate();
    if (backButton) backButton->onClick.Add(this, [this] { CallIfSet(onBackButtonClicked, *this, false); });
    Wire(claimButton, this, &PrizeDisplayMenu::ClaimAction);
}

void PrizeDisplayMenu::ClaimAction() {
    SetInteractable(false);
    TryClaim([self = Ref(this)](bool success) {
        if (!self) return;
        self->SetInteractable(true);
        if (success) CallIfSet(self->onBackButtonClicked, *self, true);
    });
}

void PrizeDisplayMenu::SetPrizes(std::vector<PrizeData> prizes, int rank) {
    _prizes = std::move(prizes);
    prizeCollection.SetCount(static_cast<int>(_prizes.size()));
    for (int i = 0; i < prizeCollection.Count(); ++i) ApplyVisual(prizeCollection[i], _prizes[i], rank);
}

void PrizeDisplayMenu::ApplyVisual(ListElement& element, const PrizeData& prize, int rank) const {
    const bool isSingle = prize.giftType == PrizeData::Type::SingleItem;
    const bool isItem = isSingle || prize.giftType == PrizeData::Type::ItemWithQuantity;
    const size_t slot = isSingle ? singleItemIconImageIndex : quantitiableItemIconImageIndex;

    if (element.title) element.title->SetText(prize.GetDisplayString(rank));
    if (slot < element.images.size() && element.images[slot])
        element.images[slot]->sprite = isItem ? prize.Icon() : coinIcon.Get();
    element.SetCurrentState(isSingle ? ListElement::State::Secondary : ListElement::State::Main);
}

}  // namespace Varkel
