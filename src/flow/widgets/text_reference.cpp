/*
 * Writes one remembered string to two lists of labels, and reads those lists from content in one
 * of three shapes.
 */
#include "flow/widgets/text_reference.h"

#include "platform/assets/content_reader.h"
#include "platform/reflect/describe.h"
#include "platform/scene/transform.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(TextReference, texts, styledTexts);

void TextReference::SetText(std::string text) {
    // Before the first call nothing is remembered, so even an empty string is written then.
    if (text == _text) return;
    _text = std::move(text);
    for (const auto* labels : {&texts, &styledTexts}) {
        for (const Ref<Label>& label : *labels) label->text = *_text;
    }
}

void TextReference::SetActive(bool active) {
    for (const auto* labels : {&texts, &styledTexts}) {
        for (const Ref<Label>& label : *labels) label->GetSceneObject().SetActive(active);
    }
}

// Only the object form can fill `styledTexts`; a list or a single label replaces `texts`. No text
// is written here.
void TextReference::ReadContent(const Json& json, ContentReader& reader) {
    if (json.IsObject()) return reader.ReadFields(json, *this);
    if (json.IsArray()) return reader.Read(json, texts);
    texts = {reader.Read<Ref<Label>>(json)};
}

}  // namespace Varkel
