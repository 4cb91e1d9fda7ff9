/*
 * Keeps a row of page copies placed around the scroll progress that the base class holds. Dragging
 * changes the progress, while a scroll, a new page count or a changed width lays the pages out
 * again.
 */
#include "flow/widgets/ui_page_collection.h"

#include "flow/widgets/joystick.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"

namespace Varkel {

VARKEL_FIELDS(UIPageCollection, leftButton, rightButton, pageResources, snapTime);

void UIPageCollection::SetPageCount(int count) {
    if (count == PageCount()) return;
    while (PageCount() > std::max(count, 0)) {
        _pages.back()->GetSceneObject().Destroy();
        _pages.pop_back();
    }
    while (PageCount() < count) {
        if (pageResources.empty()) throw InvalidOperationError("The page collection has no page templates.");
        // Chosen by position: with two templates, pages 0, 1 and 2 use templates 0, 1 and 0. Pages
        // are removed from the end, so the rest keep their match.
        RectTransform& page = Instantiate(*pageResources[_pages.size() % pageResources.size()], &GetTransform());
        page.GetSceneObject().SetActive(true);
        _pages.emplace_back(page);
    }
    LayOutPages();
}

void UIPageCollection::OnScrolled(int oldPage) {
    LayOutPages();
    if (CurrentPage() != oldPage) currentPageChanged(*this, oldPage, CurrentPage());
}

void UIPageCollection::OnDrag(PointerEvent& event) {
    const RectTransform& canvas = RectTransform::Of(GetComponentInParent<Canvas>()->Root());
    const float now = Joystick::ToLocal(canvas, GetTransform(), event.position).x;
    const float before = Joystick::ToLocal(canvas, GetTransform(), event.position - event.delta).x;
    // A drag to the left raises the progress: 250 units on a canvas 1000 wide add 0.25.
    SetProgress(CurrentProgress() - (now - before) / canvas.Size().x);
}

void UIPageCollection::OnCreate() {
    WireButtons();
    for (const Ref<RectTransform>& page : pageResources) {
        if (!page->GetSceneObject().IsTemplate()) page->GetSceneObject().SetActive(false);
    }
}

void UIPageCollection::OnFrame() {
    UpdateMotion();
    if (RectTransform::Of(*this).Size().x != _laidOutWidth) LayOutPages();
}

void UIPageCollection::LayOutPages() {
    RefreshButtons();
    _laidOutWidth = RectTransform::Of(*this).Size().x;
    for (int i = 0; i < PageCount(); ++i) {
        // With a strip 1000 wide and pages 600 wide the pitch is 800, so at progress 1.5 page 2
        // stands at 400.
        const float pitch = (_laidOutWidth + _pages[i]->Size().x) / 2;
        _pages[i]->SetAnchoredPosition({pitch * (static_cast<float>(i) - CurrentProgress()), 0});
    }
}

}  // namespace Varkel
