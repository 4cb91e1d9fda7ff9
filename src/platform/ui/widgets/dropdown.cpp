/*
 * Unfolds a list by copying a template row for each option, and folds it by destroying the copies.
 * `_rows` holds those copies and is empty while folded. `Select` updates the caption and folds the
 * list.
 */
#include "platform/ui/widgets/dropdown.h"

#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(Dropdown, caption, list, item, _options, _selected);

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    Select(0);
}

void Dropdown::Select(int index) {
    _selected = index;
    if (caption) caption->text = SelectedText();
    Fold();
}

std::string Dropdown::SelectedText() const {
    // The cast makes a negative index huge, so one comparison covers both ends.
    return size_t(_selected) < _options.size() ? _options[_selected] : "";
}

void Dropdown::OnClicked() {
    if (!_rows.empty()) return Fold();
    for (int i = 0; i < int(_options.size()); ++i) {
        Button& row = Instantiate(*item, item->GetTransform().Parent());
        row.GetSceneObject().SetActive(true);
        row.GetComponentInChildren<Label>()->text = _options[i];
        // The index is captured by value, so each row keeps its own.
        row.onClick.Add(this, [this, i] { Select(i); });
        _rows.emplace_back(row);
    }
    list->SetActive(!_rows.empty());
}

void Dropdown::Fold() {
    for (const Ref<Button>& row : std::exchange(_rows, {})) row->GetSceneObject().DestroyImmediate();
    if (list) list->SetActive(false);
}

}  // namespace Varkel
