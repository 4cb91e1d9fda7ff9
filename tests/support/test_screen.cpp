/*
 * Captures what the engine renders into a bitmap and answers questions about its pixels. The pixel
 * queries read the picture kept by the last capture, so a test draws first and then asks. Colours
 * are compared in one place, which the pixel count and the matcher share.
 */
#include "support/test_screen.h"

#include <fmt/core.h>

#include "platform/render/camera.h"

namespace Varkel {
namespace {

bool Resembles(Color a, Color b, float tolerance) {
    // The worst channel decides, and alpha is ignored. With a tolerance of 0.03, differences of
    // 0.02, 0.04 and 0 do not match.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

MATCHER_P2(LooksLike, expected, tolerance, "") {
    return Resembles(arg, expected, tolerance);
}

}  // namespace

TestScreen::TestScreen(Vector2Int size) {
    Engine::Get<Graphics>().OpenWindow({.size = size, .isShown = false});
}

const Bitmap& TestScreen::Draw() {
    _picture = Engine::Get<Graphics>().Capture();
    if (const char* folder = std::getenv("KOLVARK_PICTURES")) {
        // Saving needs a running test, since its names go into the file name.
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("{}.{}-{}.png", test.test_suite_name(), test.name(), ++_pictures);
        // Names of parameterized tests contain slashes, which would otherwise be read as folders.
        std::ranges::replace(name, '/', '_');
        std::filesystem::create_directories(folder);
        _picture.SavePng(std::filesystem::path(folder) / name);
    }
    return _picture;
}

Color TestScreen::At(Vector2 pixel) const {
    if (!Rect::FromMinMax({0, 0}, {_picture.width, _picture.height}).Contains(pixel)) {
        throw ArgumentOutOfRangeError(fmt::format("({}, {}) is off the screen.", pixel.x, pixel.y));
    }
    return ToColor(_picture.At(ToInt(pixel.x), ToInt(pixel.y)));
}

Color TestScreen::AtWorld(Vector3 point) const {
    return At(Camera::Main()->WorldToScreenPoint(point));
}

bool OnScreen(Vector3 point, float margin) {
    const Vector3 seen = Camera::Main()->WorldToViewportPoint(point);
    const auto inside = [margin](float share) { return share >= margin && share <= 1 - margin; };
    // The depth test is needed because a point behind the camera can also project to shares
    // between 0 and 1. A margin of 0.1 accepts shares from 0.1 to 0.9.
    return seen.z > 0 && inside(seen.x) && inside(seen.y);
}

int TestScreen::Count(std::string_view color, float tolerance) const {
    const Color wanted = Color::FromHex(color).value();
    return static_cast<int>(std::ranges::count_if(
        _picture.pixels, [&](Color32 pixel) { return Resembles(ToColor(pixel), wanted, tolerance); }));
}

testing::Matcher<Color> IsColor(std::string_view hex, float tolerance) {
    return LooksLike(Color::FromHex(hex).value(), tolerance);
}

// GoogleTest finds this by the argument's namespace, so a failed match prints the colour as hex.
void PrintTo(const Color& color, std::ostream* stream) {
    *stream << color.ToHex();
}

}  // namespace Varkel
