/*
 * Each frame applies a press elsewhere, then the typed bytes, then rewrites the label. Focus is
 * checked for each byte, so whatever follows an enter in the same frame is dropped.
 */
#include "platform/ui/widgets/input_field.h"

#include <bit>

#include "platform/input/input.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(InputField, text, label);

void InputField::OnFrame() {
    const Input& input = Engine::Get<Input>();
    if (input.PointerWentDown() && !RectTransform::Of(*this).ScreenRect().Contains(input.PointerPosition())) {
        _focused = false;
    }
    for (const char typed : input.TypedText()) {
        if (_focused) Take(typed);
    }
    if (!label) return;
    label->rich = false;
    label->text = _focused ? text + "|" : text;
}

void InputField::Take(char typed) {
    if (typed == '\n') {
        _focused = false;
    } else if (typed == '\b') {
        // UTF-8 continuation bytes start with the bits 10. For é, C3 A9, the A9 goes here and the
        // C3 below.
        const auto continuesCharacter = [](char byte) { return std::countl_one(uint8_t(byte)) == 1; };
        while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
        if (!text.empty()) text.pop_back();
    } else {
        text += typed;
    }
}

}  // namespace Varkel
