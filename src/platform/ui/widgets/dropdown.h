#pragma once

#include <string>
#include <vector>

#include "platform/ui/widgets/selectable.h"

namespace Varkel {

class Button;
class Label;

/// A choice of one text from a list that a tap unfolds.
class Dropdown : public Selectable {
    VARKEL_TYPE(Dropdown, Selectable);

    Ref<Label> caption;
    Ref<SceneObject> list;  ///< Active while unfolded.
    Ref<Button> item;       ///< An inactive row with a label, copied for each option.

    const std::vector<std::string>& Options() const { return _options; }
    /// Replaces the options and selects the first.
    void SetOptions(std::vector<std::string> options);
    int SelectedIndex() const { return _selected; }
    void Select(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

protected:
    void OnEnable() override { Select(_selected); }
    void OnClicked() override;

private:
    void Fold();

    std::vector<std::string> _options;
    int _selected = 0;
    std::vector<Ref<Button>> _rows;
};

}  // namespace Varkel
