#pragma once

#include "control/debug/debug_screen.h"

namespace Varkel {
class Button;
class Dropdown;
class Label;
}  // namespace Varkel

namespace Varkel::Kolvark {

class KolvarkGameContext;

/// Lets a tester pick one of the server's sets of remote values for the game's next start.
class OverrideRemoteVariablesMenu : public DebugScreen {
    VARKEL_TYPE(OverrideRemoteVariablesMenu, DebugScreen);

    Ref<Button> serverSetApplyButton;
    Ref<Dropdown> serverTagsDropdown;
    Ref<Button> closeButton;
    /// Shown once a set has been stored.
    Ref<Label> serverSetinfoText;

    void Prepare(GameContext& gameContext) override;
    /// Takes the names of the server's sets.
    void GetKeys(std::vector<std::string> names) const;
    void ApplyServerSet() const;

private:
    Ref<KolvarkGameContext> context;
};

}  // namespace Varkel::Kolvark
