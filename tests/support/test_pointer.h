#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "support/test_engine.h"

namespace Varkel {

class Component;

/// A finger on the screen. Every step runs a frame; positions are pixels from the bottom left.
class TestPointer {
public:
    explicit TestPointer(TestEngine& engine, int id = 0) : _engine(engine), _id(id) {}

    void Down(Vector2 position);
    void MoveTo(Vector2 position);
    void MoveBy(Vector2 offset) { MoveTo(_position + offset); }
    void Up();

    void TapAt(Vector2 position);
    void Drag(Vector2 from, Vector2 to, int frames = 10);

    /// Taps the front-most pressable whose path ends in these names, as in "Play" or "Panel/Play".
    /// Throws, listing what could be pressed, when there is none.
    void Tap(std::string_view pathEnd);
    /// Taps the middle of an element, whatever is there.
    void Tap(const Component& element) { TapAt(PositionOf(element)); }

    static bool CanTap(std::string_view pathEnd) { return Locate(pathEnd).has_value(); }
    static std::vector<std::string> PressablePaths();
    /// The middle of an element on the screen.
    static Vector2 PositionOf(const Component& element);

private:
    static std::optional<Vector2> Locate(std::string_view pathEnd);

    TestEngine& _engine;
    int _id;
    Vector2 _position;
};

}  // namespace Varkel
