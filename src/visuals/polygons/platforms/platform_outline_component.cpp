/*
 * Start asks output 0 for the platform and leaves the drawing to the next step, where DelayedInit
 * draws the platform's polygons a second time under the platform's own transform. HandleInput
 * answers a body request or passes a colour to SetColor. _currentColor links the two paths: a
 * colour set early is used by the later drawing.
 */
#include "visuals/polygons/platforms/platform_outline_component.h"

#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"
#include "visuals/polygons/polygon_instance.h"

namespace Varkel {

VARKEL_COMPONENT(PlatformOutlineComponent, _connections, color, polygonVisualizer, zOffset, skinScale);

void PlatformOutlineComponent::Data::Start(const InitArgs&) {
    _renderers.clear();
    _currentColor = color;
    _platform = Fire(kPlatform).TryObject<Object>();
    OnNextStep([this] { DelayedInit(); });
}

void PlatformOutlineComponent::Data::DelayedInit() {
    IPlatformComponentData* platform = Platform();
    IPolygonVisualizer* visualizer = polygonVisualizer.LoadedAsset();
    // Start schedules this once, so an outline that finds no platform or drawer here stays
    // undrawn.
    if (!platform || !visualizer) return;
    std::vector<Polygon> polygons = platform->GetPolygons();
    // The platform's polygons are a copy, so its own skin scales are left as they were.
    for (Polygon& polygon : polygons) polygon.skinScale = skinScale;
    IPolygonRenderer* renderer =
        visualizer->Visualize(polygons, {0, 0, zOffset}, kIdentity, false, platform->GetTransform(), _currentColor);
    if (renderer) _renderers.emplace_back(renderer);
}

Value PlatformOutlineComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    if (index == kGetBody) {
        IPlatformComponentData* platform = Platform();
        return platform ? Value(platform->GetRigidbody()) : Value();
    }
    if (input.GetKind() == Value::Kind::Color) SetColor(input.AsColor());
    return {};
}

void PlatformOutlineComponent::Data::SetColor(Color newColor) {
    // An unchanged colour spares the renderers; a new one that comes before DelayedInit finds
    // _renderers empty and is only remembered.
    if (PolygonInstance::SameColor(newColor, _currentColor)) return;
    _currentColor = newColor;
    for (const Ref<IPolygonRenderer>& renderer : _renderers) {
        if (renderer) renderer->SetColor(newColor);
    }
}

}  // namespace Varkel
