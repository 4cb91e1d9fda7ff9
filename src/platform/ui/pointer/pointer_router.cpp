/*
 * Finds what lies under a pointer and turns the pointer's changes into handler calls. Run feeds
 * each change to Begin, Follow or End, which share one Press per pointer id. Begin settles which
 * objects will hear the press, the click and the drag; Follow may drop some of them once a drag
 * starts, and End sends what is left. Hit tests gather the targets of the canvases afresh, so they
 * follow the current layout.
 */
#include "platform/ui/pointer/pointer_router.h"

#include <algorithm>
#include <ranges>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/debug/debug_gui.h"
#include "platform/ui/draw/canvas_state.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/pointer/pointer_raycaster.h"
#include "platform/ui/widgets/graphic.h"
#include "platform/ui/widgets/selectable.h"

namespace Varkel {

namespace {

/// An element that catches pointers, where it lies on its canvas.
struct Target {
    SceneObject* object;
    const Canvas* canvas;
    CanvasState state;
    Rect rect;
};

template <class Handler>
bool Handles(const SceneObject& object) {
    // Handler interfaces are not components themselves, so the cast crosses over to the component;
    // a handler that is not one would throw.
    return std::ranges::any_of(object.GetComponents<Handler>(),
                               [](Handler* handler) { return dynamic_cast<Component&>(*handler).Enabled(); });
}

/// The object, or the nearest above it, with one of these handlers.
template <class... Handlers>
SceneObject* NearestWith(SceneObject* object) {
    for (Transform* step = object ? &object->GetTransform() : nullptr; step; step = step->Parent()) {
        if ((Handles<Handlers>(step->GetSceneObject()) || ...)) return &step->GetSceneObject();
    }
    return nullptr;
}

enum class Audience {
    Enabled,
    /// The end of a gesture also reaches what was hidden meanwhile, so that nothing stays pressed.
    Anyone,
};

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(PointerEvent&), PointerEvent& event,
          Audience audience = Audience::Enabled) {
    if (!object) return;
    for (Handler* handler : object->GetComponents<Handler>()) {
        auto& component = dynamic_cast<Component&>(*handler);
        // Checked per handler, since an earlier one in this loop may have destroyed or disabled
        // the next.
        if (component.IsDestroyed() || (audience == Audience::Enabled && !component.IsActiveAndEnabled())) continue;
        component.Guard([&] { (handler->*method)(event); });
    }
}

bool CatchesPointers(const SceneObject& object) {
    const auto blocks = [](const Graphic* graphic) { return graphic->raycastTarget && graphic->Enabled(); };
    return std::ranges::any_of(object.GetComponents<Graphic>(), blocks) || Handles<IPointerPressHandler>(object) ||
           Handles<IPointerClickHandler>(object) || Handles<IDragHandler>(object);
}

/// Back to front.
std::vector<Target> AllTargets() {
    std::vector<Target> targets;
    for (Canvas* canvas : Engine::Get<CanvasSystem>().InDrawingOrder()) {
        // Only a disabled raycaster shuts a canvas out; one without a raycaster still takes input.
        if (const auto* raycaster = canvas->GetComponent<PointerRaycaster>(); raycaster && !raycaster->Enabled())
            continue;
        canvas->Visit(Canvas::Purpose::HitTest, [&](SceneObject& object, const CanvasState& state) {
            if (CatchesPointers(object))
                targets.push_back({&object, canvas, state, RectTransform::Of(object).GetRect()});
        });
    }
    return targets;
}

SceneObject* FrontMost(const std::vector<Target>& targets, Vector2 screenPosition) {
    const Rect screen = Rect::FromMinMax({}, Engine::Get<Screen>().Size());
    // Clamping leaves a point on the screen unchanged, so any difference means it lies outside,
    // where nothing is hit.
    if (screenPosition != glm::clamp(screenPosition, screen.Min(), screen.Max())) return nullptr;
    // Targets are listed back to front, so the first hit from the end is the one in front.
    for (const Target& target : std::views::reverse(targets)) {
        const auto point = target.canvas->ScreenToCanvas(screenPosition);
        if (point && target.state.Covers(target.rect, *point)) return target.object;
    }
    return nullptr;
}

/// A place on the screen where a tap clicks the target: its middle if that is free.
std::optional<Vector2> FindClickPosition(const Target& target, const std::vector<Target>& all) {
    // Tries up to 25 points, the middle row first: on a target of 200 by 100, (100, 50) comes
    // first and (60, 50) next.
    constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vector3 local = ToVector3(target.rect.Min() + target.rect.Size() * Vector2(x, y));
            const Vector2 position =
                target.canvas->CanvasToScreen(ToVector2(MultiplyPoint(target.state.toCanvas, local)));
            // Compares the click handler that a tap would reach, not the element hit, so a label
            // on a button does not count as covering it. Points off the screen hit nothing and are
            // passed over.
            if (NearestWith<IPointerClickHandler>(FrontMost(all, position)) == target.object) return position;
        }
    }
    return std::nullopt;
}

}  // namespace

SceneObject* PointerRouter::HitTest(Vector2 screenPosition) const {
    return FrontMost(AllTargets(), screenPosition);
}

std::vector<Pressable> PointerRouter::Pressables() const {
    std::vector<Pressable> pressables;
    const std::vector<Target> targets = AllTargets();
    for (const Target& target : targets) {
        const auto* selectable = target.object->GetComponent<Selectable>();
        if (!Handles<IPointerClickHandler>(*target.object) || (selectable && !selectable->IsInteractable())) continue;
        // A target covered at all the points tried is left out.
        if (const auto position = FindClickPosition(target, targets)) pressables.push_back({target.object, *position});
    }
    return pressables;
}

void PointerRouter::Run(Phase phase) {
    if (phase != Phase::Pointers) return;
    using enum Input::PointerChange::Kind;
    for (const auto& [kind, id, position] : Engine::Get<Input>().PointerChanges()) {
        if (kind == Down) Begin(id, position);
        const auto press = _presses.find(id);
        // A pointer whose press was never recorded, such as one that went down on the debug GUI,
        // is ignored until it goes down again.
        if (press == _presses.end()) continue;
        // The position of a release is followed before the press ends, so the last movement can
        // still drag and the click is tested where the pointer was let go. A cancelled pointer
        // keeps its last known position.
        if (kind != Cancel) Follow(press->second, position);
        // The press leaves the map before its handlers are called; the extracted node keeps it
        // alive until End returns.
        if (kind == Up || kind == Cancel) End(_presses.extract(press).mapped(), kind == Up);
    }
}

void PointerRouter::Begin(int id, Vector2 position) {
    if (const auto* gui = Engine::Find<DebugGui>(); gui && gui->Covers(position)) return;
    SceneObject* hit = HitTest(position);
    // A press on empty space is recorded too, with empty refs that Send skips.
    const Press& press = _presses[id] = {.event = std::make_shared<PointerEvent>(),
                                         .pressed = NearestWith<IPointerPressHandler, IPointerClickHandler>(hit),
                                         .clickable = NearestWith<IPointerClickHandler>(hit),
                                         .draggable = NearestWith<IDragHandler>(hit)};
    press.event->pointerId = id;
    press.event->position = press.event->pressPosition = position;
    Send(press.pressed, &IPointerPressHandler::OnPointerDown, *press.event);
}

void PointerRouter::Follow(Press& press, Vector2 position) {
    PointerEvent& event = *press.event;
    if (position == event.position) return;
    event.delta = position - event.position;
    event.position = position;
    // Position and delta are brought up to date before this return, because End tests the click at
    // the event's position even when nothing can be dragged.
    if (!press.draggable) return;

    if (!event.dragging) {
        // Measured from where the press began, not from the last event. With a threshold of 10,
        // moves from 100 to 106 and then 112 start the drag at the second one, with a delta of 6.
        // A distance of exactly 10 is enough.
        if (event.useDragThreshold && Distance(position, event.pressPosition) < dragThreshold) return;
        event.dragging = true;
        // Scrolling a list lets go of the button under the finger.
        if (press.clickable != press.draggable) press.clickable = nullptr;
        if (press.pressed != press.draggable) {
            // Emptied before the call, so that End does not send a second OnPointerUp.
            Send(std::exchange(press.pressed, nullptr), &IPointerPressHandler::OnPointerUp, event, Audience::Anyone);
        }
        Send(press.draggable, &IDragHandler::OnBeginDrag, event);
    }
    // The movement that begins a drag is also its first OnDrag.
    Send(press.draggable, &IDragHandler::OnDrag, event);
}

void PointerRouter::End(Press& press, bool mayClick) {
    PointerEvent& event = *press.event;
    // Handlers hear the release first, then the click, then the end of the drag.
    Send(press.pressed, &IPointerPressHandler::OnPointerUp, event, Audience::Anyone);
    // Tests again at the release: sliding off the button loses the click, and coming back before
    // letting go restores it, unless a drag has dropped it.
    if (mayClick && press.clickable && press.clickable == NearestWith<IPointerClickHandler>(HitTest(event.position))) {
        Send(press.clickable, &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) Send(press.draggable, &IDragHandler::OnEndDrag, event, Audience::Anyone);
}

}  // namespace Varkel
