#pragma once

#include <vector>

#include "core/scheduling/action_manager.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

class Button;

/// A strip of pages that is dragged or stepped sideways and then snaps to a whole page, on unscaled time.
class UIPageCollection : public Behaviour, public IDragHandler {
    VARKEL_TYPE(UIPageCollection, Behaviour);

    /// The collection, the old page, the new page.
    using PageChangeAction = Event<UIPageCollection&, int, int>;

    Ref<Button> leftButton;
    Ref<Button> rightButton;
    std::vector<Ref<RectTransform>> pageResources;  ///< Used in turn.
    float snapTime = 0.3f;                          ///< Seconds.
    PageChangeAction currentPageChanged;

    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// Creates pages, or destroys them from the end.
    void SetPageCount(int count);
    /// The page nearest the middle; -1 without pages.
    int CurrentPage() const { return NearestPage(_progress); }
    void SetCurrentPage(int page) { SetProgress(static_cast<float>(NearestPage(static_cast<float>(page)))); }
    /// The scroll position in pages.
    float CurrentProgress() const { return _progress; }
    void SetProgress(float progress);
    /// Reaches the target in `snapTime`, accelerating evenly from the present speed.
    void SetPorgressAnimating(float targetProgress);
    void ScrollLeft() { Step(-1); }
    void ScroolRight() { Step(1); }

    /// The component on a page, or null.
    template <class T>
    T* GetPage(int index) const {
        return _pages.at(index)->GetComponent<T>();
    }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override { LayOutPages(); }
    void OnFrame() override;

private:
    int NearestPage(float progress) const;
    void Step(int pages);
    void LayOutPages();

    std::vector<Ref<RectTransform>> _pages;
    bool _isDragging = false;
    float _progress = 0;
    float _lastProgress = 0;
    float _progressVelocity = 0;  // Pages a second.
    float _laidOutWidth = 0;
    ActionManager _actionManager;
    ActionManager::Action _fitAction;
};

}  // namespace Varkel
