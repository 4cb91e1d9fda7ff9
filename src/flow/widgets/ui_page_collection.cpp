#include "flow/widgets/ui_page_collection.h"

#include "flow/widgets/joystick.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"

namespace Varkel {

namespace {

/// How quickly the remembered speed follows the finger, per second.
constexpr float kVelocityTracking = 4;

}  // namespace

VARKEL_FIELDS(UIPageCollection, leftButton, rightButton, pageResources, snapTime);

void UIPageCollection::SetPageCount(int count) {
    if (count == PageCount()) return;
    while (PageCount() > std::max(count, 0)) {
        _pages.back()->GetSceneObject().Destroy();
        _pages.pop_back();
    }
    while (PageCount() < count) {
        if (pageResources.empty()) throw InvalidOperationError("The page collection has no page templates.");
        RectTransform& page = Instantiate(*pageResources[_pages.size() % pageResources.size()], &GetTransform());
        page.GetSceneObject().SetActive(true);
        _pages.emplace_back(page);
    }
    LayOutPages();
}

void UIPageCollection::SetProgress(float progress) {
    const int oldPage = CurrentPage();
    _progress = progress;
    LayOutPages();
    if (CurrentPage() != oldPage) currentPageChanged(*this, oldPage, CurrentPage());
}

void UIPageCollection::SetPorgressAnimating(float targetProgress) {
    const float acceleration = 2 * ((targetProgress - _progress) / snapTime - _progressVelocity) / snapTime;
    const auto advance = [this, acceleration] {
        _progressVelocity += Time::UnscaledDelta() * acceleration;
        SetProgress(_progress + Time::UnscaledDelta() * _progressVelocity);
    };
    _fitAction.Stop();
    _fitAction = _actionManager.DoTimedAction(snapTime, advance, [this, targetProgress](bool completed) {
        if (!completed) return;
        _progressVelocity = 0;
        SetProgress(targetProgress);
    });
}

void UIPageCollection::OnBeginDrag(PointerEvent&) {
    _isDragging = true;
    _lastProgress = _progress;
    _fitAction.Stop();
}

void UIPageCollection::OnDrag(PointerEvent& event) {
    const RectTransform& canvas = RectTransform::Of(GetComponentInParent<Canvas>()->Root());
    const float now = Joystick::ToLocal(canvas, GetTransform(), event.position).x;
    const float before = Joystick::ToLocal(canvas, GetTransform(), event.position - event.delta).x;
    SetProgress(_progress - (now - before) / canvas.Size().x);
}

void UIPageCollection::OnEndDrag(PointerEvent&) {
    _isDragging = false;
    // Where the strip would come to rest if it slowed down evenly.
    SetPorgressAnimating(static_cast<float>(NearestPage(_progress + _progressVelocity * snapTime * 0.5f)));
}

void UIPageCollection::OnCreate() {
    if (leftButton) leftButton->onClick.Add(this, &UIPageCollection::ScrollLeft);
    if (rightButton) rightButton->onClick.Add(this, &UIPageCollection::ScroolRight);
    for (const Ref<RectTransform>& page : pageResources) {
        if (!page->GetSceneObject().IsTemplate()) page->GetSceneObject().SetActive(false);
    }
}

void UIPageCollection::OnFrame() {
    const float dt = Time::UnscaledDelta();
    _actionManager.Update(dt);
    if (_isDragging && dt > 0) {
        _progressVelocity = Lerp(_progressVelocity, (_progress - _lastProgress) / dt, kVelocityTracking * dt);
        _lastProgress = _progress;
    }
    if (RectTransform::Of(*this).Size().x != _laidOutWidth) LayOutPages();
}

int UIPageCollection::NearestPage(float progress) const {
    return std::min(std::max(RoundToInt(progress), 0), PageCount() - 1);
}

void UIPageCollection::Step(int pages) {
    const int target = CurrentPage() + pages;
    if (_isDragging || target < 0 || target >= PageCount()) return;
    _progressVelocity = 0;
    SetPorgressAnimating(static_cast<float>(target));
}

void UIPageCollection::LayOutPages() {
    if (leftButton) leftButton->interactable = CurrentPage() > 0;
    if (rightButton) rightButton->interactable = CurrentPage() < PageCount() - 1;
    _laidOutWidth = RectTransform::Of(*this).Size().x;
    for (int i = 0; i < PageCount(); ++i) {
        const float pitch = (_laidOutWidth + _pages[i]->Size().x) / 2;
        _pages[i]->SetAnchoredPosition({pitch * (static_cast<float>(i) - _progress), 0});
    }
}

}  // namespace Varkel
