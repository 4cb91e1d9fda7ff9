/*
 * Moves a scroll position counted in pages and tells the derived class of each change through
 * `OnScrolled`. During a drag the owner sets the position and `UpdateMotion` estimates the speed
 * from it. `EndDrag` uses that speed both to choose a page and to start the snap animation, which
 * `UpdateMotion` then advances.
 */
#include "flow/widgets/page_scroller.h"

#include "platform/scene/time.h"
#include "platform/ui/widgets/button.h"

namespace Varkel {
namespace {

/// How quickly the remembered speed follows the finger, per second.
constexpr float kVelocityTracking = 4;

}  // namespace

// The old page must be read before the position is overwritten. The position is not clamped, so it
// may lie beyond the first or last page.
void PageScroller::SetProgress(float progress) {
    const int oldPage = CurrentPage();
    _progress = progress;
    OnScrolled(oldPage);
}

void PageScroller::SetPorgressAnimating(float targetProgress) {
    // Solves distance = speed * t + acceleration * t * t / 2 for the acceleration. One page from
    // rest in 0.5 s needs 8 pages per second squared.
    const float acceleration = 2 * ((targetProgress - _progress) / snapTime - _progressVelocity) / snapTime;
    const auto advance = [this, acceleration] {
        _progressVelocity += Time::UnscaledDelta() * acceleration;
        SetProgress(_progress + Time::UnscaledDelta() * _progressVelocity);
    };
    // Stopped before it is replaced, so that two animations don't both move the position.
    _fitAction.Stop();
    _fitAction = _actionManager.DoTimedAction(snapTime, advance, [this, targetProgress](bool completed) {
        // An interrupted animation keeps its position and speed; a completed one lands exactly on
        // the target, which removes the error of the frame steps.
        if (!completed) return;
        _progressVelocity = 0;
        SetProgress(targetProgress);
    });
}

int PageScroller::NearestPage(float progress) const {
    // The upper limit is applied last, so that no pages give -1 and not 0.
    return std::min(std::max(RoundToInt(progress), 0), PageCount() - 1);
}

void PageScroller::Step(int pages) {
    // Counts from the page that is nearest now, even in mid-animation: a step right from 1.4 goes
    // to 2, and from 1.6 to 3.
    const int target = CurrentPage() + pages;
    if (_isDragging || target < 0 || target >= PageCount()) return;
    _progressVelocity = 0;
    SetPorgressAnimating(static_cast<float>(target));
}

void PageScroller::BeginDrag() {
    _isDragging = true;
    // Starts the speed samples here, so that movement from before the drag is not counted.
    _lastProgress = _progress;
    _fitAction.Stop();
}

// At position 1.2 and 3 pages a second with a `snapTime` of 0.3, the resting point is 1.65, so
// page 2 is chosen.
void PageScroller::EndDrag() {
    _isDragging = false;
    // Where the strip would come to rest if it slowed down evenly.
    SetPorgressAnimating(static_cast<float>(NearestPage(_progress + _progressVelocity * snapTime * 0.5f)));
}

void PageScroller::UpdateMotion() {
    const float dt = Time::UnscaledDelta();
    _actionManager.Update(dt);
    if (_isDragging && dt > 0) {
        // Blends in the newest speed to even out jerky frames; a frame of 0.05 s gives it a weight
        // of 0.2.
        _progressVelocity = Lerp(_progressVelocity, (_progress - _lastProgress) / dt, kVelocityTracking * dt);
        _lastProgress = _progress;
    }
}

void PageScroller::WireButtons() {
    if (leftButton) leftButton->onClick.Renew(this, &PageScroller::ScrollLeft);
    if (rightButton) rightButton->onClick.Renew(this, &PageScroller::ScroolRight);
}

void PageScroller::RefreshButtons() const {
    if (leftButton) leftButton->interactable = CurrentPage() > 0;
    if (rightButton) rightButton->interactable = CurrentPage() < PageCount() - 1;
}

}  // namespace Varkel
