/*
 * Switches a stored state by tap or by call, shows it through two objects and tells listeners
 * last.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/scene/transform.h"

namespace Varkel {
namespace {

const TemplateShorthand kToggleKey("toggle", "Toggle");

}  // namespace

VARKEL_FIELDS(Toggle, onLook, offLook, _isOn);
VARKEL_FIELDS(ToggleGroup);

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    if (ToggleGroup* group = on ? Group() : nullptr) {
        // This toggle is in the list too, but still off, so its own call returns early. The others
        // raise their events before this one does.
        for (Toggle* other : group->GetComponentsInChildren<Toggle>(Inactive::Include)) other->SetOn(false);
    }
    _isOn = on;
    ShowState();
    onValueChanged(on);
}

void Toggle::OnClicked() {
    // In a group a tap asks for on, which SetOn ignores for the one already on.
    SetOn(!_isOn || Group());
}

ToggleGroup* Toggle::Group() const {
    return GetComponentInParent<ToggleGroup>();
}

void Toggle::ShowState() {
    if (onLook) onLook->SetActive(_isOn);
    if (offLook) offLook->SetActive(!_isOn);
}

}  // namespace Varkel
