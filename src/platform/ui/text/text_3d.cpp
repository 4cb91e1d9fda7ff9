/*
 * Draws a text block as a mesh in the world. `Draw` only queues a callback, which paints the text
 * into a fresh canvas mesh and hands it to the shader with the object's transform. The bounds come
 * from the same layout as the painting.
 */
#include "platform/ui/text/text_3d.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/render/draw_list.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/draw/canvas_painter.h"
#include "platform/ui/draw/canvas_shader.h"

namespace Varkel {
namespace {

const TemplateShorthand kText3dKey("text3d", "Text3D");

}  // namespace

VARKEL_DESCRIBE(Text3D) {
    DescribeText(type);
    VARKEL_STORE(color, size, throughWalls);
}

Bounds Text3D::GetBounds() const {
    const Rect area = TextBounds();
    return Bounds::FromMinMax(ToVector3(area.Min()), ToVector3(area.Max())).Transformed(GetTransform().LocalToWorld());
}

void Text3D::Draw(DrawList& list) {
    // The callback reads the text, colour and transform when it runs, through `this`.
    list.AddCustom(sortingOrder, GetTransform().Position(), [this](const View& view) {
        CanvasMesh mesh;
        CanvasPainter painter(mesh);
        painter.state.depthTest = !throughWalls;
        PaintIn(painter, Box(), color);
        Engine::Get<CanvasShader>().DrawInWorld(mesh, view.ToClip(GetTransform().LocalToWorld()));
    });
}

}  // namespace Varkel
