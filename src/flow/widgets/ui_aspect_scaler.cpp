/*
 * Applies one scale to both axes, taken from the parent's size relative to its own, on enabling,
 * on vertical layout and on a change of mode.
 */
#include "flow/widgets/ui_aspect_scaler.h"

#include "platform/reflect/describe.h"
#include "platform/scene/transform.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

VARKEL_FIELDS(UIAspectScaler, _aspectMode);

void UIAspectScaler::SetAspectMode(AspectMode mode) {
    // While inactive only the mode is stored, and `OnEnable` applies it later.
    if (std::exchange(_aspectMode, mode) != mode && IsActiveAndEnabled()) Rescale();
}

void UIAspectScaler::Rescale() {
    if (_aspectMode == AspectMode::None) return;
    RectTransform& rect = RectTransform::Of(*this);
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetAnchoredPosition({});

    const Vector2 ratios = rect.ParentRect().Size() / rect.Size();
    // A 200 by 100 rectangle in a 400 by 300 parent has ratios 2 and 3: fitting takes 2, covering
    // takes 3.
    const float scale =
        _aspectMode == AspectMode::FitInParent ? std::min(ratios.x, ratios.y) : std::max(ratios.x, ratios.y);
    // A rectangle without width or height can give an infinite or undefined ratio; the earlier
    // scale then stays.
    if (std::isfinite(scale)) GetTransform().SetLocalScale(Vector3(scale));
}

}  // namespace Varkel
