/*
 * Shows the quest button, its badge and the progress strip on a menu, and opens the quest menu
 * from a tap on either or, once, unasked. `Prepare` finds the player's `QuestProgress` and
 * subscribes to the events; `LateStart` does the layout and runs again when the quest system is
 * activated. The three ways in share `Open`. Closing the quest menu comes back through `MenuBack`,
 * which prepares the extension anew so that the strip shows what was done meanwhile.
 */
#include "meta/quests/quest_button_extension.h"

#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/widgets/ui_item.h"
#include "meta/menu_tools.h"
#include "meta/quests/quest_menu.h"
#include "meta/quests/quest_progress.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/widgets/image.h"

namespace Varkel::Kolvark {
namespace {

// Indices into the images of a strip cell, so they must keep to the order in which the template
// lists them.
enum CellImage { kMark, kReward, kFill };
constexpr int kBadgeImage = 1;

}  // namespace

VARKEL_FIELDS(QuestButtonExtension, menuButton, questProgressVisual, menuReference);
VARKEL_FIELDS(QuestButtonExtension::QuestProgressVisual, parent, taskRef, bgFilledImage, completedSprite,
              notCompletedSprite);

void QuestButtonExtension::QuestProgressVisual::SetActive(bool active) const {
    SetShown(*parent, active);
}

void QuestButtonExtension::QuestProgressVisual::Clear() const {
    // Spares the first child, which is the template that `AddCell` copies, and hides it so that
    // only copies are seen.
    DestroyChildren(*taskRef->GetTransform().Parent(), 1);
    SetShown(*taskRef, false);
}

UIItem& QuestButtonExtension::QuestProgressVisual::AddCell(bool filled) const {
    UIItem& cell = Instantiate(*taskRef, taskRef->GetTransform().Parent());
    cell.images.at(kFill)->fillAmount = filled ? 1 : 0;
    SetShown(cell, true);
    return cell;
}

void QuestButtonExtension::QuestProgressVisual::Init(const QuestProgress& quests) const {
    SetActive(true);
    Clear();
    const int done = quests.GetNumberOfQuestsDone();
    const bool claimed = quests.IsDailyRewardClaimed();
    // The reward counts as one more step. With 3 quests, 2 of them done and the reward unclaimed,
    // this is 2 / 4 = 0.5; with all done and claimed it is 4 / 4 = 1. The added 1 also keeps the
    // divisor above zero on a day without quests.
    bgFilledImage->fillAmount = static_cast<float>(done + claimed) / static_cast<float>(quests.GetQuestCount() + 1);
    // Filled cells come first whichever quests are done, because only their number is used here.
    for (int i = 0; i < quests.GetQuestCount(); ++i)
        AddCell(i < done).images.at(kMark)->sprite = i < done ? completedSprite : notCompletedSprite;

    const UIItem& last = AddCell(claimed);
    const ItemSet::ItemPath reward = quests.GetDailyReward();
    SetShown(*last.images.at(kMark), false);
    SetShown(*last.images.at(kReward), static_cast<bool>(reward.set));
    if (reward.set) last.images.at(kReward)->sprite = reward.GetItem().sprite;
}

void QuestButtonExtension::Prepare(BaseMenu& menu) {
    _menu = menu;
    BaseLevelPlayer& player = *Ref(menu.Flow().CurrentPlayer());
    _questProgress = QuestProgress::Get(player);
    // The handlers wired below use the progress unchecked, so without one nothing is scheduled or
    // wired.
    if (!_questProgress) return;
    RunAfter(player.GetFixedRoutineManager(), 0, [this] { LateStart(); });
    _questProgress->OnQuestSystemActivated.Renew(this, &QuestButtonExtension::OnQuestSystemActivated);
    menu.onOpen.Renew(this, &QuestButtonExtension::OnMenuOpen);
    menuButton->buttons.at(0).OnClick.Renew(this, &QuestButtonExtension::ButtonClicked);
    Wire(questProgressVisual.parent, this, &QuestButtonExtension::OpenQuestMenuFromProgressBar);
}

bool QuestButtonExtension::AreQuestsOnOffer() const {
    // A player who has opened no level yet is taken to be at level 1.
    return _questProgress->IsDailyQuestReady() &&
           _menu->Flow().Context().LastOpenedLevelNumber().value_or(1) >= _questProgress->StartLevel();
}

void QuestButtonExtension::LateStart() {
    const bool onOffer = AreQuestsOnOffer();
    // The button needs only an event on offer, while the badge and the strip also need it
    // unlocked.
    const bool unlocked = onOffer && _questProgress->IsEventPurchased();
    SetShown(*menuButton, onOffer);
    SetShown(*menuButton->images.at(kBadgeImage), unlocked && _questProgress->IsThereAnyCompletedTask());
    unlocked ? questProgressVisual.Init(*_questProgress) : questProgressVisual.SetActive(false);
}

void QuestButtonExtension::OnMenuOpen(BaseMenu&) {
    const int openingsToWait = _questProgress->Event().forceLanding;
    if (openingsToWait <= 0 || _isForceLandingApplied || !AreQuestsOnOffer() || _questProgress->IsEventPurchased())
        return;
    // With `forceLanding` at 2, the first two openings that get this far count 1 and 2 and return;
    // the third makes 3 and opens the quest menu.
    if (++_levelCount <= openingsToWait) return;
    _isForceLandingApplied = true;
    OpenQuestMenuFromForceLanding();
}

void QuestButtonExtension::OpenQuestMenu() {
    // A tap uses up the unasked opening. The strip need not do so: it shows only for an unlocked
    // event, for which `OnMenuOpen` returns early.
    _isForceLandingApplied = true;
    Open("tapped");
}

void QuestButtonExtension::Open(std::string_view how) {
    QuestMenu& questMenu = *Ref(menuReference.GetTypedSafe<QuestMenu>());
    questMenu.backButtonAction.Renew(this, &QuestButtonExtension::MenuBack);
    MenuManager& flow = _menu->Flow();
    flow.Context().FireAnalyticsEvent(event_menuQuestButtonClicked,
                                      {{"theme", _questProgress->Event().eventName}, {"type", std::string(how)}});
    flow.PushMenu(questMenu);
}

void QuestButtonExtension::MenuBack(QuestMenu& menu) {
    // If the pop is refused, the handler stays subscribed so that the next press comes here again.
    if (!menu.Flow().PopMenuControlled(menu)) return;
    Prepare(*_menu);
    menu.backButtonAction.Remove(this, &QuestButtonExtension::MenuBack);
    RefreshHud(menu.Flow());
}

}  // namespace Varkel::Kolvark
