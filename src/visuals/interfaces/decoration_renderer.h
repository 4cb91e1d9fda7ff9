#pragma once

namespace Varkel {

class Object;
class Transform;
class VisualSet;
/// Defined with the decoration component, which names it `DecorationComponent::Node` too.
struct DecorationNode;

/// The handle of one drawn decoration node. Handles are `Object`s (a behaviour, or a plain handle owned by the scene
/// object it draws on), so a `Ref<IDecorationRenderer>` tests false once the drawing is gone.
class IDecorationRenderer {
public:
    virtual Transform* GetTransform() const = 0;

protected:
    ~IDecorationRenderer() = default;
};

/// An asset that draws a decoration node itself.
class IVisual {
public:
    /// Draws `node` on a new object under `parent`. `final` says that the drawing will not be edited again.
    virtual IDecorationRenderer* Visualize(const DecorationNode& node, bool final, Transform* parent) = 0;
    /// Brings an existing drawing up to date with `node`.
    virtual void UpdateVisualization(IDecorationRenderer* renderer, const DecorationNode& node) = 0;

protected:
    ~IVisual() = default;
};

/// Draws a decoration node from a plain asset of one type, such as a sprite.
class IAdapter {
public:
    virtual IDecorationRenderer* Visualize(VisualSet* set, Object& asset, const DecorationNode& node, bool final,
                                           Transform* parent) = 0;
    /// Brings `renderer` up to date; it may replace it with a new drawing.
    virtual void UpdateVisualization(VisualSet* set, IDecorationRenderer*& renderer, Object& asset,
                                     const DecorationNode& node, Transform* parent) = 0;

protected:
    ~IAdapter() = default;
};

}  // namespace Varkel
