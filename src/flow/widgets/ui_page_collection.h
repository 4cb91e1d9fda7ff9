#pragma once

#include <vector>

#include "flow/widgets/page_scroller.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

/// A strip of pages that is dragged or stepped sideways and then snaps to a whole page, on unscaled time.
class UIPageCollection : public Behaviour, public PageScroller, public IDragHandler {
    VARKEL_TYPE(UIPageCollection, Behaviour);

    /// The collection, the old page, the new page.
    using PageChangeAction = Event<UIPageCollection&, int, int>;

    std::vector<Ref<RectTransform>> pageResources;  ///< Used in turn.
    PageChangeAction currentPageChanged;

    int PageCount() const override { return static_cast<int>(_pages.size()); }
    /// Creates pages, or destroys them from the end.
    void SetPageCount(int count);

    /// The component on a page, or null.
    template <class T>
    T* GetPage(int index) const {
        return _pages.at(index)->GetComponent<T>();
    }

    void OnBeginDrag(PointerEvent&) override { BeginDrag(); }
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { EndDrag(); }

protected:
    void OnCreate() override;
    void OnEnable() override { LayOutPages(); }
    void OnFrame() override;

private:
    void OnScrolled(int oldPage) override;
    void LayOutPages();

    std::vector<Ref<RectTransform>> _pages;
    float _laidOutWidth = 0;
};

}  // namespace Varkel
