/*
 * Shows a row of worlds through two panels that are reused while scrolling. The position is a
 * fractional page number: dragging changes it, and each change leads to `UpdateProgress`, which
 * works out the worlds in view, lets the cache assign panels to them and fills and places those.
 * `SetParameters` has to come first, since the page count and the locks are read from its context.
 */
#include "flow/menus/lists/level_select_menu.h"

#include "flow/context/a_game_context.h"
#include "flow/levels/a_level_set.h"
#include "flow/menus/lists/world_select_panel.h"
#include "flow/menus/menu_helpers.h"
#include "flow/progress/a_game_progress.h"
#include "platform/render/screen.h"

namespace Varkel {
namespace {

constexpr int kPagesInView = 2;

}  // namespace

VARKEL_FIELDS(LevelSelectMenu, backButton, _scrollManager);
VARKEL_FIELDS(LevelSelectMenu::ScrollManager, parent, leftButton, rightButton, _worldPanelRes, snapTime);

void LevelSelectMenu::OnCreate() {
    BaseMenu::OnCreate();
    if (backButton) backButton->onClick.Add(this, [this] { CallIfSet(onBackPressed, *this); });
}

void LevelSelectMenu::OnFrame() {
    BaseMenu::OnFrame();
    _scrollManager.UpdateMotion();
}

void LevelSelectMenu::SetParameters(AGameContext& gameContext) {
    _gameContext = gameContext;
    // Needs the context set above, as the first update already reads the level data through this
    // menu.
    _scrollManager.Initialize(*this);
}

void LevelSelectMenu::LevelClicked(LevelId id) {
    // A locked level's look switches its button off, but only from the animator's next update on.
    const ALevelSet& levels = _gameContext->GetLevelData();
    if (_gameContext->GameProgressValue().IsUnlocked(levels, levels.ToNearestLevelId(id), *_gameContext)) {
        CallIfSet(onLevelSelected, id);
    }
}

void LevelSelectMenu::OnBeginDrag(PointerEvent&) {
    _scrollManager.BeginDrag();
}

void LevelSelectMenu::OnDrag(PointerEvent& event) {
    // Moving the finger left by half the screen's width, say -540 of 1080, adds 0.5 to the
    // progress.
    _scrollManager.SetProgress(_scrollManager.CurrentProgress() - event.delta.x / Engine::Get<Screen>().Size().x);
}

void LevelSelectMenu::OnEndDrag(PointerEvent&) {
    _scrollManager.EndDrag();
}

void LevelSelectMenu::ScrollManager::Initialize(LevelSelectMenu& menu) {
    if (_worldPanels.empty()) {
        // The panel given as a template stays hidden; the copies made below are what is shown.
        _worldPanelRes->GetSceneObject().SetActive(false);
        for (int i = 0; i < kPagesInView; ++i) {
            WorldSelectPanel& panel = Instantiate(*_worldPanelRes, _worldPanelRes->GetTransform().Parent());
            // The world is read from the sender at the click, because a panel shows different
            // worlds over time.
            panel.onLevelButtonClicked = [&menu](WorldSelectPanel& sender, int level) {
                menu.LevelClicked(LevelId::New(sender.WorldIndex(), level));
            };
            _worldPanels.push_back(panel);
        }
        // Built from the finished list, so index i in the cache is also index i in `_worldPanels`.
        _consistancyCache = decltype(_consistancyCache)(_worldPanels);
        WireButtons();
    }
    _menu = menu;
    menu.SetActive(true);
    if (IsDragging()) EndDrag();  // The menu closed under a finger.
    UpdateProgress();
}

int LevelSelectMenu::ScrollManager::PageCount() const {
    return _menu->_gameContext->GetLevelData().WorldCount();
}

void LevelSelectMenu::ScrollManager::UpdateProgress() {
    const float progress = CurrentProgress();
    const int page = CurrentPage();
    // At progress 1.3 on page 1 the neighbour is page 2. The offsets are 0.3 and -0.7, which in a
    // parent 1000 wide puts the pages at x = -300 and 700.
    const int neighbour = progress <= page ? page - 1 : page + 1;
    _consistancyCache.AddRequirement(page, progress - page);
    if (!Approximately(progress, page) && neighbour >= 0 && neighbour < PageCount()) {
        _consistancyCache.AddRequirement(neighbour, progress - neighbour);
    }
    RefreshButtons();

    for (const auto& [world, offset, panel] : _consistancyCache.ConsumePairs()) {
        panel->GetSceneObject().SetActive(true);
        panel->SetLevels(*_menu->_gameContext, world, {-parent->Size().x * offset, 0});
    }
    // A page at rest asks for one panel, so the one left over is hidden here.
    for (int i = 0; i < kPagesInView; ++i)
        _worldPanels[i]->GetSceneObject().SetActive(_consistancyCache.IsResourceUsed(i));
}

}  // namespace Varkel
