/*
 * Drives the tester's menu: presses go through the lock, which opens the main panel at once or
 * brings up the keypad first. The panel's buttons then change the stored progress, the ads, the
 * menus on screen or the running level, mostly through the shared game context. Creation hides the
 * screens and binds the buttons, and the lock and the ads toggle are loaded a moment later. Jumps
 * to a level store and save the target before trying to open it.
 */
#include "control/debug/debug_menu.h"

#include "control/context/kolvark_game_context.h"
#include "control/debug/debug_item_select_menus.h"
#include "control/debug/debug_level_select_menu.h"
#include "control/debug/fps_test.h"
#include "control/debug/override_remote_variables_menu.h"
#include "control/themes/environment.h"
#include "flow/items/item_set.h"
#include "flow/levels/a_level_set.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "meta/chests/chest_progress.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/debug/log_viewer.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/toggle.h"

namespace Varkel::Kolvark {
namespace {

// Kept in the game progress: written by the ads toggle and after a reset, and read back at start.
constexpr const char* kDontShowAdsKey = "debug_menu_dont_show_ads";
constexpr float kLateAwakeDelay = 0.01f;
constexpr float kGiftOfCoins = 1000;
constexpr float kEndLevelMenuDelay = 0.5f;
/// Endless levels would let a longer jump run for minutes.
constexpr int kLongestJump = 10'000;

}  // namespace

VARKEL_DESCRIBE(DebugMenu) {
    VARKEL_STORE(_debugMenuEnabled, _greenSkyboxMaterial, passwordScreen, passwordScreenButtons,
                 passwordScreenCloseButton, mainDebugMenu, closeDebugMenuButton);
    VARKEL_STORE(goToPreviousLevelButton, goToNextLevelButton, endCurrentLevel, increaseLevelButton, increaseLevelInput,
                 giveMoneyButton, giveChestKey, resetProgressButton, showRewardedAdButton, dontShowAdsToggle,
                 hideUIToggle, closeBackgroundButton, greenSkyboxButton, forceCrashButton);
    VARKEL_STORE(levelSelectMenuButton, skinSelectMenuButton, attachmentSelectMenuButton, levelSelectMenu,
                 skinSelectMenu, attachmentSelectMenu, performanceTestButton, overrideRemoteVariablesButton,
                 showLogMenuButton, fpsTestMenu, overrideRemoteVariablesMenu, reporter);
}

void DebugMenu::OnCreate() {
    passwordScreen->SetActive(false);
    CloseMainDebugMenu();
    levelSelectMenu->Hide();
    skinSelectMenu->Hide();
    attachmentSelectMenu->Hide();
    increaseLevelInput->SetText("10");
    _context = Scene::FindFirst<GameContext>();
    // Comes after the screens are hidden, so they stay out of sight even when the menu is disabled
    // or there is no context. No button is bound in that case.
    if (!_debugMenuEnabled || !_context) return SetEnabled(false);

    if (reporter) reporter->Initialize();
    BindKeypad();
    BindEntries();
    BindScreens();
    // Until this runs the lock holds its initial state, which is shut, and the toggle does not yet
    // show the stored choice.
    Invoke("LateAwake", kLateAwakeDelay, [this] { LateAwake(); });
}

void DebugMenu::LateAwake() {
    _lock.Load(*_context);
    dontShowAdsToggle->SetOn(_context->GameProgressValue().GetBool(kDontShowAdsKey));
}

void DebugMenu::BindKeypad() {
    // A button's place in the list is the digit it types, so the first one must be 0. Reordering
    // the list changes the code that testers have to tap.
    for (int digit = 0; digit < std::ssize(passwordScreenButtons); ++digit) {
        passwordScreenButtons[digit]->onClick.Add(this, [this, digit] {
            if (_lock.Type(digit)) PasswordEnteredCorrectly();
        });
    }
    passwordScreenCloseButton->onClick.Add(this, [this] {
        // Drops half-typed digits and any presses counted towards the gesture, so the next attempt
        // starts from nothing.
        _lock.Reset();
        passwordScreen->SetActive(false);
    });
}

void DebugMenu::BindEntries() {
    Wire(closeDebugMenuButton, this, &DebugMenu::CloseMainDebugMenu);
    Wire(goToPreviousLevelButton, this, &DebugMenu::GoToPreviousLevel);
    Wire(goToNextLevelButton, this, &DebugMenu::GoToNextLevel);
    Wire(endCurrentLevel, this, &DebugMenu::EndCurrentLevel);
    Wire(increaseLevelButton, this, &DebugMenu::IncreaseLevel);
    Wire(giveChestKey, this, &DebugMenu::GiveChestKey);
    Wire(showRewardedAdButton, this, &DebugMenu::ShowRewardedAd);
    Wire(resetProgressButton, this, &DebugMenu::ResetProgress);
    Wire(showLogMenuButton, this, &DebugMenu::ShowLog);
    Wire(closeBackgroundButton, this, &DebugMenu::CloseBackground);
    Wire(greenSkyboxButton, this, &DebugMenu::ShowGreenSky);
    giveMoneyButton->onClick.Add(this, [this] { GiveCoins(kGiftOfCoins); });
    // Thrown on purpose and not caught here.
    forceCrashButton->onClick.Add(this, [] { throw InvalidOperationError("Forced from the debug menu."); });
    dontShowAdsToggle->onValueChanged.Add(this, &DebugMenu::SetAdsOff);
    hideUIToggle->onValueChanged.Add(this, &DebugMenu::SetUIHidden);
}

void DebugMenu::BindScreens() {
    // Each opening prepares the screen again before showing it, so its contents follow the
    // progress of that moment. The inner lambda refers to the screen object itself and may outlive
    // this local helper.
    const auto opens = [this](const Ref<Button>& button, DebugScreen& screen) {
        button->onClick.Add(&screen, [this, &screen] {
            screen.Prepare(*_context);
            screen.GetSceneObject().SetActive(true);
        });
    };
    opens(levelSelectMenuButton, *levelSelectMenu);
    opens(skinSelectMenuButton, *skinSelectMenu);
    opens(attachmentSelectMenuButton, *attachmentSelectMenu);
    opens(performanceTestButton, *fpsTestMenu);
    opens(overrideRemoteVariablesButton, *overrideRemoteVariablesMenu);
    skinSelectMenu->onItemEquipped.Add(this, &DebugMenu::OnSkinEquipped);
    attachmentSelectMenu->onItemEquipped.Add(this, &DebugMenu::OnAttachmentEquipped);
}

void DebugMenu::OnFrame() {
    const Input& input = Engine::Get<Input>();
    if (!input.PointerWentDown()) return;
    const DebugLock::Outcome outcome = _lock.Press(input.PointerPosition(), Engine::Get<Screen>().Size());
    if (outcome == DebugLock::Outcome::Open) OpenMainDebugMenu();
    if (outcome != DebugLock::Outcome::AskForCode) return;
    passwordScreen->SetActive(true);
    if (_lock.IsCodeTyped()) PasswordEnteredCorrectly();  // A code of 0 needs no typing.
}

void DebugMenu::PasswordEnteredCorrectly() {
    SavePasswordEnteredCorrectly();
    OpenMainDebugMenu();
}

void DebugMenu::SavePasswordEnteredCorrectly() {
    // The lock must be open before it is stored, because `Store` writes its current state. That
    // only changes the progress in memory, hence the save that follows.
    _lock.Unlock();
    _lock.Store(*_context);
    _context->SaveProgress();
    passwordScreen->SetActive(false);
}

void DebugMenu::OpenMainDebugMenu() {
    mainDebugMenu->SetActive(true);
    _context->FireAnalyticsEvent("debug_panel_opened");
}

BaseLevelPlayer* DebugMenu::CurrentPlayer() const {
    // Null both without a menu manager and when the manager has no player, so callers test this
    // one result.
    return _context->GetMenuManager() ? _context->GetMenuManager()->CurrentPlayer() : nullptr;
}

void DebugMenu::SafePlayLevel(const GameContext& context, LevelId id) {
    MenuManager* flow = context.GetMenuManager();
    // The emptiness test must come before the indexing. Without an instance of the level start
    // menu nothing is opened.
    if (!flow || flow->extraMenus.empty() || !flow->extraMenus[KolvarkGameContext::kLevelStartMenu].Instance()) return;
    flow->TryOpenLevel(id);
}

void DebugMenu::JumpTo(LevelId id) const {
    // Stored and saved first, so the target is kept as the next level even when `SafePlayLevel`
    // declines to open it.
    _context->GameProgressValue().SetNextLevelToPlay(id);
    _context->SaveProgress();
    SafePlayLevel(*_context, id);
    CloseMainDebugMenu();
}

void DebugMenu::GoToPreviousLevel() const {
    if (!_context->GetMenuManager()) return;
    LevelId id = _context->GetMenuManager()->LastOpenedId();
    // Works on `id` in place and its result is not checked: whatever id it leaves is the one
    // jumped to.
    _context->GetLevelData().TryDecreaseLevel(id);
    JumpTo(id);
}

void DebugMenu::GoToNextLevel() const {
    const ALevelSet& levels = _context->GetLevelData();
    AGameProgress& progress = _context->GameProgressValue();
    // A new player's saved id names no level yet, and one step from there would only reach the first.
    LevelId id = levels.ToNearestLevelId(progress.NextLevelToPlay());
    // Progress is written and saved only if there was a level to step to.
    if (levels.TryIncreaseLevel(id)) {
        progress.SetNextLevelToPlay(id);
        _context->SaveProgress();
    }
    if (!CurrentPlayer()) levels.TryIncreaseLevel(id);
    SafePlayLevel(*_context, id);
    CloseMainDebugMenu();
}

void DebugMenu::EndCurrentLevel() const {
    if (CurrentPlayer()) CurrentPlayer()->FinishGame(true, kEndLevelMenuDelay);
    CloseMainDebugMenu();
}

void DebugMenu::IncreaseLevel() const {
    // Text that is no number leaves everything as it is.
    const std::optional<int> count = TryParseInt(increaseLevelInput->Text());
    if (!count || !_context->GetMenuManager()) return;
    LevelId id = _context->GetMenuManager()->LastOpenedId();
    // An entry of 0 or -5 becomes 1, and 50000 becomes 10000. The loop below also ends early once
    // the level set has no further level, and the jump goes to the last one reached.
    int steps = std::clamp(*count, 1, kLongestJump);
    while (steps > 0 && _context->GetLevelData().TryIncreaseLevel(id)) --steps;
    JumpTo(id);
}

void DebugMenu::GiveCoins(float amount) const {
    // Goes through the context and is saved at once, so callers need no save of their own.
    _context->GameProgressValue().ChangeTotalScore(*_context, amount, "");
    _context->SaveProgress();
}

void DebugMenu::GiveChestKey() const {
    if (ChestProgress* chests = ChestProgress::Get(*_context)) chests->SetKeyCount(chests->KeyCount() + 1);
}

void DebugMenu::ShowRewardedAd() {
    _context->ClaimReward("", [self = Ref(this)](AGameContext::ClaimResult result) {
        // The answer may come after this menu or the level is gone. Nothing is paid then, since
        // the amount depends on the running level's score.
        if (result != AGameContext::ClaimResult::Claimed || !self || !self->CurrentPlayer()) return;
        // Twice the score at the moment of the claim: a score of 150 gives 300 coins.
        self->GiveCoins(2 * self->CurrentPlayer()->Score());
    });
}

void DebugMenu::SetAdsOff(bool off) const {
    _context->GameProgressValue().SetBool(kDontShowAdsKey, off);
    _context->SaveProgress();
    // With another kind of context there is no ad manager to switch here, but the choice has
    // already been saved.
    const auto* game = _context.As<KolvarkGameContext>();
    if (!game) return;
    AdManager& ads = game->GetAdManager();
    // The flags take the opposite of `off` and are set before the banner is hidden or shown.
    ads.isSdkInitialized = ads.canShowBanners = ads.canShowInterst = ads.canShowRewarded = !off;
    off ? ads.HideBanner() : ads.ShowBanner();
}

void DebugMenu::SetUIHidden(bool hidden) {
    // Remembers the menus found now, because showing works from this list and not from a new
    // search.
    if (hidden) std::ranges::copy(Scene::FindAll<BaseMenu>(), std::back_inserter(_activeMenus));
    for (const Ref<BaseMenu>& menu : _activeMenus) {
        // A remembered menu may have been destroyed while the interface was hidden.
        if (menu) menu->SetActive(!hidden);
    }
    // Without this, the next hiding would add the same menus to the list a second time.
    if (!hidden) _activeMenus.clear();
}

void DebugMenu::ResetProgress() const {
    _context->GameProgressValue().ResetAllData();
    // Must follow the reset, which would otherwise wipe it. Writing the lock back spares the
    // tester the code on the next start, and the ads choice is taken from the toggle because its
    // stored copy has just been cleared.
    _lock.Store(*_context);
    _context->GameProgressValue().SetBool(kDontShowAdsKey, dontShowAdsToggle->IsOn());
    _context->SaveProgress();
}

void DebugMenu::ShowLog() const {
    if (!reporter) return;
    // The viewer's object is switched on before it is asked to show itself.
    reporter->GetSceneObject().SetActive(true);
    reporter->Show();
}

void DebugMenu::CloseBackground() const {
    if (!CurrentPlayer()) return;
    Environment::GetForPlayer(*CurrentPlayer()).Subscribe([](GeneralThemeComponent::Data& themer, LevelThemeAsset*) {
        // Null when no background has been instantiated, in which case there is nothing to hide.
        if (SceneObject* scenery = themer.BackgroundInstantiated()) scenery->SetActive(false);
    });
}

void DebugMenu::ShowGreenSky() const {
    if (!CurrentPlayer()) return;
    // The material is copied into the callback, which therefore does not depend on this menu still
    // being there.
    Environment::GetForPlayer(*CurrentPlayer())
        .Subscribe([sky = _greenSkyboxMaterial](GeneralThemeComponent::Data&, LevelThemeAsset*) {
            Engine::Get<RenderSettings>().skybox = sky;
        });
}

void DebugMenu::OnSkinEquipped(int id) const {
    if (!CurrentPlayer()) return;
    ItemSetData& skins = _context->GameProgressValue().GetItemSet(*skinSelectMenu->itemSet);
    // The skin menu's free button equips without adding, so the item is added here before it is
    // worn. This happens only while a level is open.
    skins.AddItem(id);
    skins.SetEquippedItem(id);
    _context->SaveProgress();
}

void DebugMenu::OnAttachmentEquipped(int id) const {
    if (!CurrentPlayer()) return;
    // Attachments have no `Equip` of their own, so the free button's item arrives here, one more
    // for each event while a level is open.
    _context->GameProgressValue().GetQuantityItemSet(*attachmentSelectMenu->itemSet).AddItem(id, 1);
    _context->SaveProgress();
}

}  // namespace Varkel::Kolvark
