#pragma once

#include <functional>
#include <vector>

#include "flow/items/prize_data.h"
#include "flow/menus/base_menu.h"
#include "flow/menus/lists/list_element.h"
#include "flow/widgets/ui_collection.h"

namespace Varkel {

/// Lists prizes above a claim and a back button. Paying them and closing the menu is up to whoever opened it.
class PrizeDisplayMenu : public BaseMenu {
    VARKEL_TYPE(PrizeDisplayMenu, BaseMenu);

    Ref<Button> backButton;
    Ref<Button> claimButton;
    Ref<Label> title;
    UICollection<ListElement> prizeCollection;
    Ref<Sprite> coinIcon;
    /// Which of an element's images shows the icon of a single item, and which that of anything counted.
    int singleItemIconImageIndex = 0;
    int quantitiableItemIconImageIndex = 0;

    /// The player is done with the menu, by claiming or by going back.
    std::function<void(PrizeDisplayMenu&, bool claimed)> onBackButtonClicked;

    const std::vector<PrizeData>& Prizes() const { return _prizes; }
    void SetPrizes(std::vector<PrizeData> prizes, int rank);
    void ApplyVisual(ListElement& element, const PrizeData& prize, int rank) const;

    /// Asks for whatever the claim costs. This one succeeds at once.
    virtual void TryClaim(std::function<void(bool success)> onResult) { onResult(true); }

protected:
    void OnCreate() override;

private:
    void ClaimAction();

    std::vector<PrizeData> _prizes;
};

}  // namespace Varkel
