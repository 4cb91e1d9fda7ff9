#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

class Label;

/// One line that takes typing from a tap on it until enter, or a press elsewhere.
class InputField : public Behaviour, public IPointerClickHandler {
    VARKEL_TYPE(InputField, Behaviour);

    std::string text;
    Ref<Label> label;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void OnPointerClick(PointerEvent&) override { _focused = true; }

protected:
    void OnDisable() override { _focused = false; }
    void OnFrame() override;

private:
    void Take(char typed);

    bool _focused = false;
};

}  // namespace Varkel
