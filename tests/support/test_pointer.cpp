/*
 * Plays a finger by passing presses, moves and releases to the input system and running a frame
 * after each, so that the scene has reacted before the call returns. The last position is
 * remembered, because a release and a relative move start from it. Taps by name go through the
 * pointer router's list of pressables.
 */
#include "support/test_pointer.h"

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/pointer/pointer_router.h"

namespace Varkel {

void TestPointer::Down(Vector2 position) {
    Engine::Get<Input>().PressPointer(_position = position, _id);
    _engine.RunFrame();
}

void TestPointer::MoveTo(Vector2 position) {
    Engine::Get<Input>().MovePointer(_position = position, _id);
    _engine.RunFrame();
}

void TestPointer::Up() {
    Engine::Get<Input>().ReleasePointer(_position, _id);
    _engine.RunFrame();
}

void TestPointer::TapAt(Vector2 position) {
    Down(position);
    Up();
}

void TestPointer::Drag(Vector2 from, Vector2 to, int frames) {
    Down(from);
    // Starts at 1, since Down has already been at `from`, and ends exactly on `to`. From x 0 to
    // 100 in 10 frames the finger visits 10, 20 and so on to 100.
    for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, float(frame) / float(frames)));
    Up();
}

void TestPointer::Tap(std::string_view pathEnd) {
    const auto position = Locate(pathEnd);
    if (!position) {
        throw ArgumentError(fmt::format("Cannot tap {}. Pressable: {}", pathEnd, Join(PressablePaths(), ", ")));
    }
    TapAt(*position);
}

std::vector<std::string> TestPointer::PressablePaths() {
    std::vector<std::string> paths;
    for (const Pressable& pressable : Engine::Get<PointerRouter>().Pressables())
        paths.push_back(pressable.object->Path());
    return paths;
}

Vector2 TestPointer::PositionOf(const Component& element) {
    return RectTransform::Of(element).ScreenRect().Center();
}

std::optional<Vector2> TestPointer::Locate(std::string_view pathEnd) {
    std::optional<Vector2> found;
    for (const auto& [object, position] : Engine::Get<PointerRouter>().Pressables()) {
        // The slash added on both sides makes whole names match: "Play" fits "Panel/Play" but not
        // "Panel/Replay". A later match replaces an earlier one.
        if (("/" + object->Path()).ends_with(fmt::format("/{}", pathEnd))) found = position;
    }
    return found;
}

}  // namespace Varkel
