#pragma once

#include <gmock/gmock.h>

#include "platform/render/bitmap.h"
#include "platform/render/graphics.h"

namespace Varkel {

/// Gives the running engine a hidden window. Nothing is drawn until a picture is asked for.
class TestScreen {
public:
    explicit TestScreen(Vector2Int size = {135, 240});

    /// Draws the scene as the last frame left it. With KOLVARK_PICTURES naming a folder, it is saved there as well.
    const Bitmap& Draw();

    /// Of the last `Draw`: a pixel, counted from the bottom left, or the one where the main camera sees a point.
    Color At(Vector2 pixel) const;
    Color AtWorld(Vector3 point) const;
    /// How many pixels are within `tolerance` of `color`, as `IsColor` judges.
    int Count(std::string_view color, float tolerance = 0.03f) const;
    int DrawCalls() const { return Engine::Get<Graphics>().GetStatistics().drawCalls; }

private:
    Bitmap _picture;
    int _pictures = 0;
};

/// Whether the main camera shows `point` in front of it and at least `margin` (a share of the width and height) inside
/// the edges of the screen.
bool OnScreen(Vector3 point, float margin = 0);

/// `EXPECT_THAT(screen.At({10, 10}), IsColor("#FF4D5A"))`: red, green and blue are each within `tolerance`.
testing::Matcher<Color> IsColor(std::string_view hex, float tolerance = 0.03f);

inline float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

void PrintTo(const Color& color, std::ostream* stream);

}  // namespace Varkel
