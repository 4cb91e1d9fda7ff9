/*
 * Writes go to all the listed texts, while reads look at the first one alone. Entries with a null
 * reference are skipped.
 */
#include "visuals/presentation/text_mesh_visual.h"

#include "platform/reflect/describe.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel {

VARKEL_FIELDS(TextMeshVisual, _texts);
VARKEL_FIELDS(TextMeshVisual::TextReference, text, updateColor);

std::string TextMeshVisual::Text() const {
    return _texts.empty() || !_texts[0].text ? std::string() : _texts[0].text->text;
}

void TextMeshVisual::SetText(const std::string& text) {
    for (const TextReference& reference : _texts) {
        if (reference.text) reference.text->text = text;
    }
}

// If the first text has `updateColor` off, this returns its own colour, not the one last given to
// SetColor.
Color TextMeshVisual::GetColor() const {
    return _texts.empty() || !_texts[0].text ? kWhite : _texts[0].text->color;
}

void TextMeshVisual::SetColor(Color color) {
    for (const TextReference& reference : _texts) {
        if (reference.updateColor && reference.text) reference.text->color = color;
    }
}

}  // namespace Varkel
