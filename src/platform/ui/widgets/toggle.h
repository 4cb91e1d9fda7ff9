#pragma once

#include "platform/base/event.h"
#include "platform/ui/widgets/selectable.h"

namespace Varkel {

class ToggleGroup;

/// A button that stays on or off.
class Toggle : public Selectable {
    VARKEL_TYPE(Toggle, Selectable);

    Ref<SceneObject> onLook;   ///< Active while on.
    Ref<SceneObject> offLook;  ///< Active while off.
    /// Raised for every change, by tap or by code.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Switching one on first switches off the others under the same `ToggleGroup`.
    void SetOn(bool on);

protected:
    void OnEnable() override { ShowState(); }
    void OnClicked() override;

private:
    ToggleGroup* Group() const;
    void ShowState();

    bool _isOn = false;
};

/// Keeps at most one of the toggles below it on. A tap cannot switch that one off.
class ToggleGroup : public Component {
    VARKEL_TYPE(ToggleGroup, Component);
};

}  // namespace Varkel
