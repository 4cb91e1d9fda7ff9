/*
 * Draws a column of buttons, some with a text field, and sends a pressed button's input to the
 * component. Drawing is hooked up only while the behaviour is enabled.
 */
#include "level/components/movement/bezier_debug_panel.h"

#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/debug/debug_gui.h"

namespace Varkel {

VARKEL_FIELDS(BezierMovementComponent::Data::Temp);

void BezierMovementComponent::Data::Temp::OnEnable() {
    Engine::Get<DebugGui>().onGui.Add(this, &Temp::Draw);
}

// Must mirror the `Add` in `OnEnable`, or the GUI would go on calling this object.
void BezierMovementComponent::Data::Temp::OnDisable() {
    Engine::Get<DebugGui>().onGui.Remove(this, &Temp::Draw);
}

void BezierMovementComponent::Data::Temp::Draw(DebugGui& gui) {
    struct Row {
        Input input;
        const char* title;
        std::string* number = nullptr;
        float width = 270;
    };
    const Row rows[] = {{kSelect, "Select Index", &_indexString},
                        {kForward, "Forward"},
                        {kBackward, "Backward"},
                        {kStop, "Stop"},
                        {kReset, "Reset"},
                        {kResetToEnd, "Reset To End", nullptr, 320},
                        {kSetDirection, "Set Direction", &_directionString},
                        {kSetDamping, "Set Damping", &_dampingString}};
    constexpr float kMargin = 10, kHeight = 90, kPitch = 110, kFieldWidth = 120;

    gui.fontSize = 50;
    for (const Row& row : rows) {
        // The input's value picks the row, not its place in the array: `kSelect` (0) is at 10 and
        // `kSetDamping` (7) at 780.
        const Rect area{kMargin, kMargin + kPitch * static_cast<float>(row.input), row.width, kHeight};
        if (row.number) gui.TextField({area.XMax() + kMargin, area.y, kFieldWidth, kHeight}, *row.number);
        // The button is called first, so it is drawn even when there is no component to act on.
        if (!gui.Button(area, row.title) || !_data) continue;
        // Text that isn't a number is sent as 0; buttons without a field send an empty value.
        _data->HandleInput(nullptr, row.input, row.number ? Value(TryParseFloat(*row.number).value_or(0)) : Value());
    }
}

}  // namespace Varkel
