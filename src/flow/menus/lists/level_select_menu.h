#pragma once

#include <functional>

#include "core/containers/consistancy_cache.h"
#include "flow/levels/level_id.h"
#include "flow/menus/base_menu.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

class AGameContext;
class Button;
class RectTransform;
class WorldSelectPanel;

/// The levels, a world to a page, turned by dragging or with arrows.
class LevelSelectMenu : public BaseMenu, public IDragHandler {
    VARKEL_TYPE(LevelSelectMenu, BaseMenu);

    /// Scrolls any number of worlds through two page objects.
    class ScrollManager {
        VARKEL_RECORD(ScrollManager);

        /// As wide as one page.
        Ref<RectTransform> parent;
        Ref<Button> leftButton;
        Ref<Button> rightButton;
        /// Seconds that settling on a page takes.
        float snapTime = 0.3f;

        void Initialize(LevelSelectMenu& menu);

        /// In pages; 0 is the first world.
        float Progress() const { return _progress; }
        void SetProgress(float progress);
        int CurrentPage() const { return NearestPage(_progress); }
        void ScrollLeft() { Step(-1); }
        void ScroolRight() { Step(1); }
        /// Fills and places the pages that are in view.
        void UpdateProgress();

        void BeginDrag();
        void TrackVelocity();
        void EndDrag();

    private:
        int LastPage() const;
        int NearestPage(float progress) const;
        void Step(int direction);
        void SnapTo(int page);

        Ref<WorldSelectPanel> _worldPanelRes;
        std::vector<Ref<WorldSelectPanel>> _worldPanels;
        ConsistancyCache<Ref<WorldSelectPanel>, float> _consistancyCache;
        Ref<LevelSelectMenu> _menu;
        RoutineManager::Routine _fitAction;
        float _progress = 0;
        float _lastProgress = 0;
        float _progressVelocity = 0;
        bool _isDragging = false;
    };

    Ref<Button> backButton;

    /// Set by the flow controller.
    std::function<bool(LevelId)> onLevelSelected;
    std::function<void(LevelSelectMenu&)> onBackPressed;

    void SetParameters(AGameContext& gameContext);
    ScrollManager& GetScrollManager() { return _scrollManager; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void LevelClicked(LevelId id);

    ScrollManager _scrollManager;
    Ref<AGameContext> _gameContext;
};

}  // namespace Varkel
