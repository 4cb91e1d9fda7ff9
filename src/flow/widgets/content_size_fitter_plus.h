#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout/layout.h"

namespace Varkel {

/// Sizes its rectangle to its content, but never below a least size or a least share of its parent.
/// A change shows at the next layout, which is at the end of the frame.
class ContentSizeFitterPlus : public Component, public ILayoutController {
    VARKEL_TYPE(ContentSizeFitterPlus, Component);

    enum class FitMode { Unconstrained = 0, PreferredSize = 2 };

    Vector2 MinSize() const { return _minSize; }
    Vector2 MinSizeRatio() const { return _minSizeRatio; }
    FitMode HorizontalFitMode() const { return _horizontalFitMode; }
    FitMode VerticalFitMode() const { return _verticalFitMode; }
    void SetMinSize(Vector2 size);
    void SetMinSizeRatio(Vector2 ratio);
    void SetHorizontalFitMode(FitMode mode) { _horizontalFitMode = mode; }
    void SetVerticalFitMode(FitMode mode) { _verticalFitMode = mode; }

    void SetLayoutHorizontal() override { Fit(kHorizontal, _horizontalFitMode); }
    void SetLayoutVertical() override { Fit(kVertical, _verticalFitMode); }

private:
    void Fit(RectAxis axis, FitMode mode);

    Vector2 _minSize;
    Vector2 _minSizeRatio;
    FitMode _horizontalFitMode = FitMode::Unconstrained;
    FitMode _verticalFitMode = FitMode::Unconstrained;
};

}  // namespace Varkel
