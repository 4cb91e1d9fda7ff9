#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class Button;
class Label;
class VersionSetting;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Shows the commit that the game was built from.
class DebugMenuCommitIDText : public Behaviour {
    VARKEL_TYPE(DebugMenuCommitIDText, Behaviour);

    Ref<Label> text;

private:
    void OnCreate() override;
};

/// Shows the game's version and, after a burst of taps, the patch number too.
class DebugMenuVersionText : public Behaviour {
    VARKEL_TYPE(DebugMenuVersionText, Behaviour);

    Ref<Label> text;
    Ref<Button> hiddenButton;
    /// A burst is one tap, and `clickCount` more within `timeout` real seconds of it.
    float timeout = 3;
    int clickCount = 5;

private:
    void OnCreate() override;
    void OnTap();

    float _clickStartTimer = 0;
    int _clickCount = 0;
    Ref<VersionSetting> _setting;
};

}  // namespace Varkel::Kolvark
