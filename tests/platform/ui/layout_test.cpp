/*
 * Checks where menu elements end up once anchors, margins, rows, columns, grids and window sizes
 * have been applied. Each test shows a menu from JSON, changes a window size, position or camera
 * if needed, runs frames so that the layout follows, and compares rectangles through Place and Is.
 * Coordinates start at the middle of the parent, and the menu area is at least 1080 by 1920 units,
 * growing in one direction when the window has another shape.
 */
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/label.h"
#include "support/near.h"
#include "support/test_menu.h"

namespace Varkel {
namespace {

class MenuLayout : public MenuTest {
protected:
    /// An element's rectangle in its parent's space: left, bottom, width, height.
    std::vector<float> Place(std::string_view name) const {
        const auto& rect = Get<RectTransform>(name);
        // The local position is where the pivot lies, and the rectangle's minimum is relative to
        // it, so the sum is the lower left corner whatever the pivot.
        const Vector2 corner = ToVector2(rect.GetTransform().LocalPosition()) + rect.GetRect().Min();
        return {corner.x, corner.y, rect.Size().x, rect.Size().y};
    }
};

auto Is(float left, float bottom, float width, float height) {
    return testing::Pointwise(testing::FloatNear(0.01f), std::vector{left, bottom, width, height});
}

TEST_F(MenuLayout, TheReferenceAreaFitsEveryWindowAndAnchorsFollowItsEdges) {
    Show(R"("Corner": { "rect": { "anchor": "TopRight", "position": [-100, -100] } },
            "Strip": { "rect": { "anchor": "BottomWide", "pivot": [0.5, 0], "size": [-80, 50] } },
            "Inset": { "rect": { "margin": [10, 20, 30, 40] } })");
    EXPECT_THAT(Place("Corner"), Is(390, 810, 100, 100));
    // Margins are left, bottom, right, top: 1080 - 10 - 30 = 1040 wide and 1920 - 20 - 40 = 1860
    // high.
    EXPECT_THAT(Place("Inset"), Is(-530, -940, 1040, 1860));

    Engine::Get<Screen>().SetSize({720, 960});
    engine.RunFrame();
    // A 3:4 window keeps the height of 1920 and widens the area to 1440; the strip is 80 less.
    EXPECT_THAT(Place("Strip"), Is(-680, -960, 1360, 50));
    EXPECT_THAT(TestPointer::PositionOf(Get<RectTransform>("Corner")), IsNear2({670, 910}));

    Engine::Get<Screen>().SetSize({360, 840});
    engine.RunFrame();
    // A narrow window keeps the width of 1080 at a third of the size, so the height grows to 840 *
    // 3 = 2520 and the top edge lies at 1260.
    EXPECT_THAT(Place("Corner"), Is(390, 1110, 100, 100));
}

TEST_F(MenuLayout, MovingTheTransformMovesTheRectangle) {
    Show(R"("A": { "rect": { "anchor": "Top" } })");
    Get<Transform>("A").SetLocalPosition({30, 900, 0});
    // A second frame shows that the layout keeps the new position instead of restoring the old
    // one.
    engine.RunFrames(2);
    EXPECT_THAT(Get<RectTransform>("A").AnchoredPosition(), IsNear2({30, -60}));
    EXPECT_THAT(Get<Transform>("A").LocalPosition(), IsNear({30, 900, 0}));
}

TEST_F(MenuLayout, OnACameraCanvasAnElementsWorldPositionLinesUpWithTheScreen) {
    auto& camera = engine.Spawn<Camera>(R"({ "rotation": [20, 70, 0], "components": { "Camera": {} } })");
    Show(R"("A": { "rect": { "position": [200, -400] } })");
    // Moved after the menu is shown, so the canvas has to follow the camera.
    camera.GetTransform().SetPosition({5, 20, -30});
    engine.RunFrame();
    EXPECT_THAT(ToVector2(camera.WorldToScreenPoint(Get<Transform>("A").Position())), IsNear2({370, 280}, 0.1f));
}

TEST_F(MenuLayout, RowsColumnsAndGridsArrangeTheirActiveChildren) {
    Show(
        R"("Row": { "rect": { "size": [500, 200] }, "row": { "spacing": 20, "align": "TopRight", "padding": [0, 0, 10, 5] },
              "children": { "R1": { "rect": {} }, "Off": { "rect": {}, "active": false },
                            "R2": { "rect": { "size": [50, 40], "pivot": [0, 1] } } } },
            "Column": { "rect": { "size": [300, 0] }, "column": { "spacing": 10, "stretch": true, "hug": true },
              "children": { "C1": { "rect": {} }, "C2": { "rect": {} } } },
            "Grid": { "rect": { "size": [230, 400] }, "grid": { "cellSize": [100, 50], "spacing": [10, 10], "align": "Top" },
              "children": { "G1": { "rect": {} }, "G2": { "rect": {} }, "G3": { "rect": {} } } })");
    // R2 ends 10 from the right edge at 240 and R1 ends 20 before it, at 170. The hidden child
    // takes no room.
    EXPECT_THAT(Place("R1"), Is(70, -5, 100, 100));
    EXPECT_THAT(Place("R2"), Is(190, 55, 50, 40));
    // The height comes from the children: 100 + 10 + 100.
    EXPECT_THAT(Place("Column"), Is(-150, -105, 300, 210));
    EXPECT_THAT(Place("C2"), Is(-150, -105, 300, 100));
    EXPECT_THAT(Place("G2"), Is(5, 150, 100, 50));
    // Two cells and a gap take 210 of 230, so the third starts a new row at the left of the block.
    EXPECT_THAT(Place("G3"), Is(-105, 90, 100, 50));
}

TEST_F(MenuLayout, ALabelInAColumnGetsTheHeightOfItsWrappedLines) {
    Show(R"("Column": { "rect": { "size": [250, 900] }, "column": { "stretch": true, "preferredSizes": true },
              "children": { "Words": { "label": { "text": "hand hand hand", "fontSize": 80, "lineSpacing": 1 } } } })");
    // The width fits one word to a line: three lines of 80 make 240.
    EXPECT_THAT(Place("Words"), Is(-125, -120, 250, 240));
}

}  // namespace
}  // namespace Varkel
