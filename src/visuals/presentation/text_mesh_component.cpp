/*
 * Makes a copy of a text template under the level parent and dresses it with the stored text,
 * scale and colour. Inputs go to that copy alone, so the stored text stays as it was, and they
 * need Start to have made the copy.
 */
#include "visuals/presentation/text_mesh_component.h"

#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "visuals/presentation/text_mesh_visual.h"

namespace Varkel {

VARKEL_COMPONENT(TextMeshComponent, text, textMeshRes, _rotation, scale, color);

void TextMeshComponent::Data::Start(const InitArgs& args) {
    const auto place = [&](SceneObject& copy) { copy.GetTransform().SetLocalPose({position, _rotation}); };
    TextMeshVisual& copy = Instantiate(*textMeshRes, {.parent = args.parentTr.Get(), .prepare = place});
    _instance = copy;
    UpdateVisuals(copy);
}

void TextMeshComponent::Data::UpdateVisuals(TextMeshVisual& visual) const {
    visual.SetText(text);
    visual.GetTransform().SetLocalScale(scale);
    visual.SetColor(color);
}

Value TextMeshComponent::Data::HandleInput(ILogicComponent*, int, const Value& input) {
    // None is caught first, so that `AsString` is called only on an input that holds something.
    _instance->SetText(input.IsNone() ? std::string() : input.AsString());
    return {};
}

}  // namespace Varkel
