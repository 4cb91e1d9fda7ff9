#pragma once

#include <functional>

#include "core/containers/consistancy_cache.h"
#include "flow/levels/level_id.h"
#include "flow/menus/base_menu.h"
#include "flow/widgets/page_scroller.h"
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
    class ScrollManager : public PageScroller {
        VARKEL_RECORD(ScrollManager);

        /// As wide as one page.
        Ref<RectTransform> parent;

        void Initialize(LevelSelectMenu& menu);
        int PageCount() const override;
        /// Fills and places the pages that are in view.
        void UpdateProgress();

    private:
        void OnScrolled(int) override { UpdateProgress(); }

        Ref<WorldSelectPanel> _worldPanelRes;
        std::vector<Ref<WorldSelectPanel>> _worldPanels;
        ConsistancyCache<Ref<WorldSelectPanel>, float> _consistancyCache;
        Ref<LevelSelectMenu> _menu;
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
