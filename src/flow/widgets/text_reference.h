#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/object.h"

namespace Varkel {

class ContentReader;
class Json;
class Label;

/// One string shown on several labels. Content may give just the path of a label, or a list of them.
class TextReference {
    VARKEL_RECORD(TextReference);

    std::vector<Ref<Label>> texts;
    std::vector<Ref<Label>> styledTexts;

    /// The text last set.
    std::string Text() const { return _text.value_or(""); }
    /// Writes the labels only when the text differs from the last.
    void SetText(std::string text);
    /// Shows or hides the labels' objects.
    void SetActive(bool active);

    void ReadContent(const Json& json, ContentReader& reader);

private:
    std::optional<std::string> _text;
};

}  // namespace Varkel
