#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace Varkel {

class Text3D;

/// The texts of a text template, set together: a shadow copy, say, that keeps its own colour.
class TextMeshVisual : public Component {
    VARKEL_TYPE(TextMeshVisual, Component);

public:
    struct TextReference {
        VARKEL_RECORD(TextReference);

        Ref<Text3D> text;
        /// Takes the colour that is set; otherwise it keeps its own.
        bool updateColor = true;
    };

    /// The first text's; empty without texts.
    std::string Text() const;
    void SetText(const std::string& text);

    /// The first text's; white without texts.
    Color GetColor() const;
    void SetColor(Color color);

    std::vector<TextReference> _texts;
};

}  // namespace Varkel
