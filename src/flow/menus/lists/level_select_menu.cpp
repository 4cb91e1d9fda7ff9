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
/// Per second: how quickly the measured speed follows the finger.
constexpr float kVelocitySmoothing = 4;

}  // namespace

VARKEL_FIELDS(LevelSelectMenu, backButton, _scrollManager);
VARKEL_FIELDS(LevelSelectMenu::ScrollManager, parent, leftButton, rightButton, _worldPanelRes, snapTime);

void LevelSelectMenu::OnCreate() {
    BaseMenu::OnCreate();
    if (backButton) backButton->onClick.Add(this, [this] { CallIfSet(onBackPressed, *this); });
}

void LevelSelectMenu::OnFrame() {
    BaseMenu::OnFrame();
    _scrollManager.TrackVelocity();
}

void LevelSelectMenu::SetParameters(AGameContext& gameContext) {
    _gameContext = gameContext;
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
    _scrollManager.SetProgress(_scrollManager.Progress() - event.delta.x / Engine::Get<Screen>().Size().x);
}

void LevelSelectMenu::OnEndDrag(PointerEvent&) {
    _scrollManager.EndDrag();
}

void LevelSelectMenu::ScrollManager::Initialize(LevelSelectMenu& menu) {
    if (_worldPanels.empty()) {
        _worldPanelRes->GetSceneObject().SetActive(false);
        for (int i = 0; i < kPagesInView; ++i) {
            WorldSelectPanel& panel = Instantiate(*_worldPanelRes, _worldPanelRes->GetTransform().Parent());
            panel.onLevelButtonClicked = [&menu](WorldSelectPanel& sender, int level) {
                menu.LevelClicked(LevelId::New(sender.WorldIndex(), level));
            };
            _worldPanels.push_back(panel);
        }
        _consistancyCache = decltype(_consistancyCache)(_worldPanels);
        Wire(leftButton, this, &ScrollManager::ScrollLeft);
        Wire(rightButton, this, &ScrollManager::ScroolRight);
    }
    _menu = menu;
    menu.SetActive(true);
    // The menu may have closed under a finger.
    if (std::exchange(_isDragging, false)) _progress = static_cast<float>(CurrentPage());
    UpdateProgress();
}

int LevelSelectMenu::ScrollManager::LastPage() const {
    return _menu->_gameContext->GetLevelData().WorldCount() - 1;
}

int LevelSelectMenu::ScrollManager::NearestPage(float progress) const {
    return Clamp(RoundToInt(progress), 0, LastPage());
}

void LevelSelectMenu::ScrollManager::SetProgress(float progress) {
    _progress = progress;
    UpdateProgress();
}

void LevelSelectMenu::ScrollManager::UpdateProgress() {
    const int page = CurrentPage();
    const int neighbour = _progress <= page ? page - 1 : page + 1;
    _consistancyCache.AddRequirement(page, _progress - page);
    if (!Approximately(_progress, page) && neighbour >= 0 && neighbour <= LastPage()) {
        _consistancyCache.AddRequirement(neighbour, _progress - neighbour);
    }
    if (leftButton) leftButton->interactable = page > 0;
    if (rightButton) rightButton->interactable = page < LastPage();

    for (const auto& [world, offset, panel] : _consistancyCache.ConsumePairs()) {
        panel->GetSceneObject().SetActive(true);
        panel->SetLevels(*_menu->_gameContext, world, {-parent->Size().x * offset, 0});
    }
    for (int i = 0; i < kPagesInView; ++i)
        _worldPanels[i]->GetSceneObject().SetActive(_consistancyCache.IsResourceUsed(i));
}

void LevelSelectMenu::ScrollManager::BeginDrag() {
    _isDragging = true;
    _lastProgress = _progress;
    _fitAction.Stop();
}

void LevelSelectMenu::ScrollManager::TrackVelocity() {
    const float dt = Time::UnscaledDelta();
    if (!_isDragging || dt == 0) return;
    _progressVelocity = Lerp(_progressVelocity, (_progress - _lastProgress) / dt, kVelocitySmoothing * dt);
    _lastProgress = _progress;
}

void LevelSelectMenu::ScrollManager::EndDrag() {
    _isDragging = false;
    SnapTo(NearestPage(_progress + _progressVelocity * snapTime * 0.5f));
}

void LevelSelectMenu::ScrollManager::Step(int direction) {
    const int page = CurrentPage() + direction;
    if (_isDragging || page < 0 || page > LastPage()) return;
    _progressVelocity = 0;
    SnapTo(page);
}

void LevelSelectMenu::ScrollManager::SnapTo(int page) {
    const float acceleration = 2 * ((page - _progress) / snapTime - _progressVelocity) / snapTime;
    const auto glide = [this, acceleration] {
        _progressVelocity += Time::UnscaledDelta() * acceleration;
        SetProgress(_progress + Time::UnscaledDelta() * _progressVelocity);
    };
    _fitAction.Stop();
    _fitAction = _menu->GetActionManager().DoRoutine(glide, snapTime, [this, page](bool completed) {
        if (!completed) return;
        _progressVelocity = 0;
        SetProgress(static_cast<float>(page));
    });
}

}  // namespace Varkel
