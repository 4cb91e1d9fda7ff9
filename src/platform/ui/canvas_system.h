#pragma once

#include <vector>

#include "platform/base/object.h"
#include "platform/render/draw_list.h"
#include "platform/scene/engine.h"

namespace Varkel {

class Canvas;

/// Lays out and draws the enabled canvases.
class CanvasSystem : public System, private DrawSource {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// The enabled outermost canvases, back to front.
    std::vector<Canvas*> InDrawingOrder() const;

    void Run(Phase phase) override;

private:
    void DrawWorld(DrawList& list) override;
    void DrawOverlay(const View& view) override;

    std::vector<Ref<Canvas>> _canvases;
};

}  // namespace Varkel
