/*
 * Draws menus, world canvases, text and debug screens into a picture of 540 by 960 pixels and
 * checks colours, pixel counts and draw calls. A test shows or spawns JSON, runs frames where
 * objects need an update, calls screen.Draw and then reads the picture or the statistics of that
 * drawing. Menu positions are given in units from the middle of the screen, two to a pixel, while
 * AtWorld takes points in the scene. Tests that limit draw calls also check colours, because
 * sharing a call must not change what is seen.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/debug/debug_gui.h"
#include "platform/ui/debug/log_viewer.h"
#include "platform/ui/draw/canvas_mesh.h"
#include "platform/ui/text/text_3d.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"
#include "platform/ui/widgets/raw_image.h"
#include "support/test_menu.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

class MenuPicture : public MenuTest {
protected:
    /// Shows the children over black, and draws them.
    void Draw(std::string_view children) {
        // The black picture comes first and lies behind the children, so uncovered pixels are
        // exactly #000000 and can be counted.
        Show(R"("Back": { "image": { "color": "#000000" } }, )" + std::string(children));
        screen.Draw();
    }
    // Turns menu units from the middle into pixels: At(-90, 10) reads pixel (225, 485).
    Color At(float x, float y) const { return screen.At(Vector2(270 + x / 2, 480 + y / 2)); }

    TestScreen screen{{540, 960}};
};

TEST_F(MenuPicture, NestedPaddedMasksCutToTheirOverlapAndGroupsFade) {
    Draw(R"("Outer": { "rect": { "size": [400, 400] }, "mask": { "padding": [100, 0, 0, 40] }, "children": {
        "Inner": { "rect": { "position": [0, 200], "size": [1000, 400] }, "mask": {}, "children": {
          "Red": { "rect": { "size": [2000, 2000] }, "image": { "color": "#FF0000" } } } } } })");
    // Outer spans -200 to 200; its padding takes 100 off the left and 40 off the top. Inner starts
    // at height 0, so 300 by 160 units remain, or 150 by 80 pixels.
    EXPECT_EQ(screen.Count("#FF0000"), 150 * 80);
    EXPECT_THAT(At(-90, 10), IsColor("#FF0000"));

    Get<Transform>("Outer").GetSceneObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    screen.Draw();
    // Half of red over black: 255 * 0.5 rounds to 0x80. The group sits on Outer and reaches Red
    // two levels below.
    EXPECT_THAT(At(-90, 10), IsColor("#800000"));
}

TEST_F(MenuPicture, BoxesAreRoundedAndFillInTheirDirection) {
    Draw(R"("Disc": { "rect": { "size": [400, 400] }, "image": { "radius": 1000 } })");
    // The radius of 1000 is cut to half the side, 200 units or 100 pixels, which turns the square
    // into a circle of about 31416 pixels.
    EXPECT_NEAR(screen.Count("#FFFFFF", 0.5f), kPi * 100 * 100, 100);

    using enum Image::Fill;
    // Whether the top right, bottom right, bottom left and top left quarters are lit.
    const std::tuple<Image::Fill, float, const char*> cases[] = {
        {Right, 0.5f, "0011"},      {Left, 0.5f, "1100"},           {Up, 0.5f, "0110"}, {Down, 0.5f, "1001"},
        {Clockwise, 0.25f, "1000"}, {Anticlockwise, 0.75f, "0111"}, {Right, 0, "0000"}};
    // The name tells where the fill is heading: Right at 0.5 lights the left half. The round fills
    // start at the top, so Clockwise at 0.25 lights the top right quarter and Anticlockwise at
    // 0.75 leaves just that one dark.
    for (const auto& [fill, amount, expected] : cases) {
        Get<Image>("Disc").fill = fill;
        Get<Image>("Disc").fillAmount = amount;
        screen.Draw();
        std::string lit;
        for (const Color quarter : {At(90, 90), At(90, -90), At(-90, -90), At(-90, 90)})
            lit += quarter.r > 0.5f ? '1' : '0';
        EXPECT_EQ(lit, expected);
    }
}

TEST_F(MenuPicture, ASlicedSpriteKeepsItsBorderAndStretchesItsMiddle) {
    // The icon's two bars lie at 48 to 108 and 148 to 208 of its 256 pixels.
    Draw(R"("Sliced": { "rect": { "size": [1000, 256] },
        "image": { "sprite": { "texture": "icons/pause", "border": [120, 0, 120, 0] } } })");
    // The left 120 pixels keep their size, so the first bar covers -500 + 48 to -500 + 108. The
    // right border mirrors this, with its bar from 392 to 452.
    for (const float x : {-500 + 60, -500 + 100, 500 - 60, 500 - 100}) EXPECT_THAT(At(x, 0), IsColor("#FFFFFF")) << x;
    // These points lie just outside the bars. Without the border the picture would be stretched to
    // 1000 units and the bars would cover other places.
    for (const float x : {-500 + 40, -500 + 116, 0, 500 - 116}) EXPECT_THAT(At(x, 0), IsColor("#000000")) << x;
}

TEST_F(MenuPicture, LargeTextIsUprightSharpAndOutlined) {
    Draw(R"("T": { "label": { "text": "<color=#00FF00>T</color>", "fontSize": 1200, "shadow": 0 } })");
    EXPECT_THAT(At(0, 0), IsColor("#00FF00"));
    // The right end of the crossbar is lit high up and dark at the mirrored height below, so a T
    // drawn upside down would fail.
    EXPECT_THAT(At(220, 360), IsColor("#00FF00"));
    EXPECT_THAT(At(220, -360), IsColor("#000000"));
    // Its outline is about 1400 pixels long, and no more than two wide.
    EXPECT_LT(540 * 960 - screen.Count("#00FF00") - screen.Count("#000000"), 2800);

    Get<Label>("T").outline = 0.08f;
    Get<Label>("T").outlineColor = kRed;
    screen.Draw();
    EXPECT_THAT(At(0, 0), IsColor("#00FF00"));
    // This point lies beside the stem and turns red, while the middle keeps its green: the outline
    // grows outward and has its own colour, apart from the tag in the text.
    EXPECT_THAT(At(140, 0), IsColor("#FF0000"));
}

TEST_F(MenuPicture, TextInTheWorldReadsFromTheFrontAndHidesBehindWalls) {
    engine.Spawn(R"({ "position": [0, 0, -10], "components": { "Camera": { "clear": "SolidColor" } } })");
    auto& text = engine.Spawn<Text3D>(R"({ "text3d": { "text": "L", "fontSize": 6, "color": "#00FF00" } })");
    engine.RunFrame();
    screen.Draw();
    EXPECT_THAT(screen.AtWorld({-0.9f, 1.5f, 0}), IsColor("#00FF00"));
    // The upper right of an L is empty. Seen from behind, the stem would be here instead.
    EXPECT_THAT(screen.AtWorld({0.9f, 1.5f, 0}), IsColor("#000000"));

    // The wall stands between the camera at -10 and the text at 0, and is wide enough to cover the
    // whole letter.
    engine.Spawn(R"({ "position": [0, 0, -2], "mesh": { "box": [9, 9, 1] }, "material": "#FF0000" })");
    for (const bool throughWalls : {false, true}) {
        text.throughWalls = throughWalls;
        engine.RunFrame();
        screen.Draw();
        EXPECT_EQ(screen.Count("#00FF00") > 0, throughWalls);
    }
}

TEST_F(MenuPicture, WorldCanvasesShowBehindAMenuAndItsOwnEffectsInFront) {
    engine.Spawn(R"({ "position": [0, 0, -10], "components": { "Camera": { "clear": "SolidColor" } } })");
    // The second canvas is far outside the view and must not cost a draw call.
    for (const float x : {0.f, 500.f}) {
        engine.Spawn(R"({ "canvas": { "mode": "World" }, "rect": {}, "scale": 0.06, "image": { "color": "#0000FF" } })",
                     Vector3(x, 0, 0));
    }
    Show(R"("Panel": { "rect": { "size": [600, 600] }, "image": { "color": "#FF0000" }, "children": {
        "Spark": { "scale": 100, "particles": { "burst": 1, "speed": 0, "size": 2, "lifetime": 9, "picture": "Dot", "startColor": "#00FF00" } } } })");
    Get<ParticleSystem>("Spark").Play();
    engine.RunFrames(2);
    screen.Draw();
    // The panel reaches 300 units from the middle, so 400 shows the world behind it, 250 the
    // panel, and 0 the spark, which is 2 * 100 units wide.
    EXPECT_THAT(At(400, 0), IsColor("#0000FF"));
    EXPECT_THAT(At(250, 0), IsColor("#FF0000"));
    EXPECT_THAT(At(0, 0), IsColor("#00FF00"));
    EXPECT_EQ(screen.DrawCalls(), 2);  // The menu and the one world canvas that is in view.
}

TEST_F(MenuPicture, WorldCanvasesDrawnOneAfterAnotherShareACallUnlessSomethingComesBetween) {
    engine.Spawn(R"({ "position": [0, 0, -10], "components": { "Camera": { "clear": "SolidColor" } } })");
    // The blue canvas is 4 units wide and farthest away; the small red one stands in front of it
    // and the green one beside it. Spawning goes from far to near.
    for (const auto& [color, position, scale] : {std::tuple("#0000FF", Vector3(0, 0, 4), 0.04f),
                                                 {"#FF0000", Vector3(0, 0, 0), 0.01f},
                                                 {"#00FF00", Vector3(3, 0, 0), 0.01f}}) {
        engine.Spawn(fmt::format(R"({{ "canvas": {{ "mode": "World" }}, "rect": {{}}, "scale": {},
                                       "image": {{ "color": "{}" }} }})",
                                 scale, color),
                     position);
    }
    const auto expectPicture = [&](int canvasDrawCalls) {
        engine.RunFrame();
        screen.Draw();
        EXPECT_EQ(Engine::Get<Graphics>().GetStatistics().canvasDrawCalls, canvasDrawCalls);
        EXPECT_THAT(screen.AtWorld(kZero), IsColor("#FF0000")) << "the nearer one is drawn last";
        EXPECT_THAT(screen.AtWorld({0, 1.5f, 4}), IsColor("#0000FF"));
        EXPECT_THAT(screen.AtWorld({3, 0, 0}), IsColor("#00FF00"));
    };
    // The three canvases follow each other by distance with nothing between them, so one call is
    // enough.
    expectPicture(1);
    // Nearer than the blue one and farther than the others.
    engine.Spawn(R"({ "position": [-3, 0, 2], "mesh": { "quad": 1 },
                      "material": { "shader": "shaders/unlit", "color": "#FFFFFF80" } })");
    // The quad is half transparent and must be drawn after blue and before the others. It overlaps
    // none of them on the screen, but its place in the order is enough to split the call.
    expectPicture(2);
}

TEST_F(MenuPicture, CanvasesOnTheScreenShareCallsInTheirOrder) {
    Draw(R"("Panel": { "rect": { "size": [300, 300] }, "image": { "color": "#FF0000" } })");
    for (const auto& [color, x] : {std::pair("#00FF00", 0), {"#0000FF", 400}}) {
        engine.Spawn(fmt::format(R"({{ "extends": "templates/ui/canvas", "children": {{
                                       "Box": {{ "rect": {{ "position": [{}, 0], "size": [100, 100] }},
                                                 "image": {{ "color": "{}" }} }} }} }})",
                                 x, color));
    }
    // The frame lets the canvases spawned after Draw take part before the second drawing.
    engine.RunFrame();
    screen.Draw();
    EXPECT_EQ(Engine::Get<Graphics>().GetStatistics().canvasDrawCalls, 1) << "in place of 3";
    // The green box came later and covers the panel's middle; at 100 the panel is visible again
    // beyond the box's edge of 50.
    EXPECT_THAT(At(0, 0), IsColor("#00FF00"));
    EXPECT_THAT(At(100, 0), IsColor("#FF0000"));
    EXPECT_THAT(At(400, 0), IsColor("#0000FF"));
}

TEST_F(MenuPicture, CountsWhatTheCanvasesDrawByACameraAndInTheWorldApartFromTheScene) {
    engine.Spawn(R"({ "position": [0, 0, -10], "components": { "Camera": { "clear": "SolidColor" } } })");
    engine.Spawn(R"({ "position": [3, 0, 0], "mesh": { "box": 1 }, "material": "#00FF00" })");
    SceneObject& sign = engine.Spawn(
        R"({ "canvas": { "mode": "World" }, "rect": {}, "scale": 0.01, "image": { "color": "#0000FF" } })");
    Draw(R"("Panel": { "rect": { "position": [0, 700], "size": [100, 100] }, "image": { "color": "#FF0000" } })");
    const Graphics::Statistics& drawn = Engine::Get<Graphics>().GetStatistics();
    // A camera exists before the menu is shown, so the menu is drawn by it. In another mode the
    // counts below would not cover that path, hence ASSERT.
    ASSERT_EQ(root->GetComponent<Canvas>()->EffectiveMode(), Canvas::Mode::Camera);
    // One call for the menu and one for the sign; the box is the scene's.
    EXPECT_EQ(drawn.canvasDrawCalls, 2);
    EXPECT_GT(drawn.drawCalls, drawn.canvasDrawCalls);
    sign.DestroyImmediate();
    engine.RunFrame();
    screen.Draw();
    EXPECT_EQ(Engine::Get<Graphics>().GetStatistics().canvasDrawCalls, 1);
}

TEST_F(MenuPicture, ARawImageShowsWhatACameraDrawsTheRightWayUp) {
    // The camera stands 100000 units away, so its target shows the letter and nothing of what lies
    // near the origin.
    auto& camera = engine.Spawn<Camera>(
        R"({ "position": [100000, 0, -10], "components": { "Camera": { "clear": "SolidColor" } } })");
    camera.targetTexture = New<RenderTexture>(64, 64);
    engine.Spawn(
        R"({ "position": [100000, 3, 0], "text3d": { "text": "I", "fontSize": 8, "weight": 0.1, "color": "#00FF00" } })");
    Show(R"("Back": { "image": { "color": "#FF0000" } },
            "Preview": { "rect": { "size": [800, 800] }, "components": { "RawImage": {} } })");
    Get<RawImage>("Preview").texture = camera.targetTexture;
    screen.Draw();
    // The letter is above the camera's middle and must appear in the upper half. The lower half
    // lies within the preview too, yet shows the red behind it: where the camera drew nothing, its
    // picture is transparent.
    EXPECT_THAT(At(0, 200), IsColor("#00FF00"));
    EXPECT_THAT(At(0, -200), IsColor("#FF0000"));
}

TEST_F(MenuPicture, BatchingKeepsTheOrderOfWhatOverlaps) {
    Draw(R"("A": { "rect": { "size": [400, 400] }, "image": { "sprite": "icons/plus", "color": "#FF0000" } },
            "B": { "rect": { "size": [300, 300] }, "image": { "sprite": "icons/close", "color": "#00FF00" } },
            "C": { "rect": { "size": [100, 100] }, "image": { "sprite": "icons/plus", "color": "#0000FF" } },
            "D": { "rect": { "position": [0, 600] }, "icon": "icons/plus" })");
    // A and C use the same picture with B between them. Grouping by picture would draw C before B
    // and hide the blue.
    EXPECT_THAT(At(0, 0), IsColor("#0000FF"));
    EXPECT_EQ(screen.DrawCalls(), 1) << "their pictures share a call";
}

TEST_F(MenuPicture, CanvasesWithManyPicturesShareACallAndLookAsWhenDrawnApart) {
    const char* allIcons[] = {"ad",   "back",  "cart", "check", "chest", "clock", "close", "coin",
                              "gift", "heart", "home", "key",   "lock",  "pause", "play",  "star"};
    // Guarantees that there is one more icon than a call can sample, so that first() stays within
    // the array.
    static_assert(std::size(allIcons) > CanvasMesh::kPictureSlots);
    // One more than a call can sample.
    const std::span icons = std::span(allIcons).first(CanvasMesh::kPictureSlots + 1);
    Draw(R"("Empty": {})");
    std::vector<Ref<SceneObject>> canvases;
    std::vector<Vector2Int> middles;  // In pixels.
    for (int i = 0; i < std::ssize(icons); ++i) {
        // Rows of four, 240 units apart: the sixth icon, i = 5, lies at (-120, -120), which is
        // pixel (210, 420).
        const Vector2Int position(-360 + i % 4 * 240, -360 + i / 4 * 240);
        canvases.emplace_back(engine.Spawn(fmt::format(R"({{ "extends": "templates/ui/canvas", "children": {{
              "Icon": {{ "rect": {{ "position": [{}, {}], "size": [200, 200] }}, "image": {{ "sprite": "icons/{}" }} }} }} }})",
                                                       position.x, position.y, icons[i])));
        middles.push_back(Vector2Int(270, 480) + position / 2);
    }
    const auto draw = [&](int canvasDrawCalls) {
        engine.RunFrame();
        const Bitmap picture = screen.Draw();
        EXPECT_EQ(Engine::Get<Graphics>().GetStatistics().canvasDrawCalls, canvasDrawCalls);
        return picture;
    };
    // One picture too many needs a second call; hiding the last canvas brings the number down to
    // what a single call can sample.
    draw(2);
    canvases.back()->SetActive(false);
    const Bitmap together = draw(1);

    // Cells are 240 units or 120 pixels apart, so 60 to each side covers an icon without touching
    // its neighbours.
    constexpr int kHalfCell = 60;
    for (size_t i = 0; i + 1 < canvases.size(); ++i) {
        // Shows one canvas at a time; the last stays hidden, since it is not part of the shared
        // picture either.
        for (size_t other = 0; other + 1 < canvases.size(); ++other) canvases[other]->SetActive(other == i);
        const Bitmap apart = draw(1);
        int lit = 0;
        int differing = 0;
        for (int y = middles[i].y - kHalfCell; y < middles[i].y + kHalfCell; ++y) {
            for (int x = middles[i].x - kHalfCell; x < middles[i].x + kHalfCell; ++x) {
                lit += apart.At(x, y).r > 128;
                differing += apart.At(x, y) != together.At(x, y);
            }
        }
        // Guards the comparison below: two black cells would also be equal.
        EXPECT_GT(lit, 500) << icons[i];
        EXPECT_EQ(differing, 0) << icons[i];
    }
}

TEST_F(MenuPicture, FullMenusTakeFewDrawCalls) {
    engine.Spawn("templates/world/daylight");
    engine.Spawn(R"({ "components": { "Camera": {} } })");
    for (const char* path : {"samples/ui/reward", "samples/ui/settings", "samples/ui/icons"}) {
        SceneObject& menu = engine.Spawn(path);
        engine.RunFrames(2);
        screen.Draw();
        EXPECT_LT(screen.DrawCalls(), 30) << path;
        // A menu that failed to appear would pass the limit on calls, so enough white must be
        // visible as well.
        EXPECT_GT(screen.Count("#FFFFFF"), 3000) << path;
        // Removed at once, or its calls would count towards the next menu.
        menu.DestroyImmediate();
    }
}

TEST_F(MenuPicture, DebugScreensDrawOverTheMenus) {
    Engine::Get<DebugGui>().onGui.Add([](DebugGui& gui) {
        gui.fontSize = 50;
        gui.Label({0, 900, 540, 50}, "16.7 ms", kGreen);
    });
    auto& viewer = engine.Add<LogViewer>();
    viewer.Show();
    Log::Warning("A warning for the viewer to show");
    engine.RunFrame();
    // The menu is shown and drawn last, after both debug screens exist, and its black background
    // must still not cover them.
    Draw(R"("Empty": {})");
    EXPECT_GT(screen.Count("#00FF00", 0.1f), 300);
    EXPECT_GT(screen.Count("#FFD23F", 0.25f), 100);
}

}  // namespace
}  // namespace Varkel
