#pragma once

#include "core/scheduling/action_manager.h"
#include "platform/base/object.h"

namespace Varkel {

class Button;

/// The motion of pages that are dragged or stepped sideways and then snap to a whole one, on unscaled time.
/// A derived class has the pages, and places them.
class PageScroller {
public:
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    float snapTime = 0.3f;  ///< Seconds.

    virtual ~PageScroller() = default;

    virtual int PageCount() const = 0;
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

    /// During a drag the owner moves the pages with `SetProgress`.
    void BeginDrag();
    void EndDrag();
    bool IsDragging() const { return _isDragging; }
    /// The owner calls this once a frame.
    void UpdateMotion();

protected:
    /// The position has changed; `oldPage` was current before.
    virtual void OnScrolled(int oldPage) = 0;

    void WireButtons();
    /// Locks the button that has no page to go to.
    void RefreshButtons() const;

private:
    int NearestPage(float progress) const;
    void Step(int pages);

    bool _isDragging = false;
    float _progress = 0;
    float _lastProgress = 0;
    float _progressVelocity = 0;  // Pages a second.
    ActionManager _actionManager;
    ActionManager::Action _fitAction;
};

}  // namespace Varkel
