#pragma once

namespace Varkel {

struct CanvasState;

/// A component that changes how its object, and all below it, shows on a canvas.
class ICanvasModifier {
public:
    /// For both drawing and hit tests.
    virtual void Modify(CanvasState&) const {}
    /// For drawing alone: a squashed button is as easy to hit as ever, and leaves its transform to the animator.
    virtual void Decorate(CanvasState&) const {}

protected:
    ~ICanvasModifier() = default;
};

}  // namespace Varkel
