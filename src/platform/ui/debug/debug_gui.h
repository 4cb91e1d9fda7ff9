#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/math/math.h"
#include "platform/render/draw_list.h"
#include "platform/scene/engine.h"

namespace Varkel {

/// Immediate-mode widgets for debug screens, drawn over everything. Get it from the engine, listen to `onGui`, and
/// call the widgets from there. Areas are in screen pixels from the top left.
class DebugGui : public System, private DrawSource {
public:
    DebugGui();
    ~DebugGui() override;

    /// Raised once a frame, after the late hooks.
    Event<DebugGui&> onGui;
    /// In pixels, for the widgets that follow in this frame.
    float fontSize = kDefaultFontSize;

    void Label(const Rect& area, std::string_view text, Color color = kWhite);
    /// True in the frame in which it is clicked.
    bool Button(const Rect& area, std::string_view text);
    void TextField(const Rect& area, std::string& text);

    /// Whether a widget, rather than the menus, takes a press at a position counted from the bottom left.
    bool Covers(Vector2 screenPosition) const;

    void Run(Phase phase) override;

private:
    static constexpr float kDefaultFontSize = 20;

    struct Context;

    void FeedInput();
    void BeginWidget(const Rect& area);
    void DrawOverlay(const View& view) override;

    std::unique_ptr<Context> _context;  // Made for the first listener.
    int _widgetCount = 0;
};

}  // namespace Varkel
