/*
 * Fills one label with the commit and another with the version, which arrives through a callback;
 * a burst of taps then swaps in the full version string.
 */
#include "control/debug/build_labels.h"

#include "core/loading/git_commit_version.h"
#include "flow/context/version_setting.h"
#include "flow/menus/menu_helpers.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(DebugMenuCommitIDText, text);
VARKEL_FIELDS(DebugMenuVersionText, text, hiddenButton, timeout, clickCount);

void DebugMenuCommitIDText::OnCreate() {
    text->text = Build::GitCommitVersion::CommitVersion();
}

void DebugMenuVersionText::OnCreate() {
    VersionSetting::GetCurrentSetting([self = Ref(this)](bool, VersionSetting& setting) {
        if (!self) return;
        self->_setting = setting;
        self->text->text = setting.BasicVersionString();
        // Bound only once `_setting` is filled, since `OnTap` reads it.
        Wire(self->hiddenButton, self.Get(), &DebugMenuVersionText::OnTap);
    });
}

void DebugMenuVersionText::OnTap() {
    // With the defaults, a tap 3 seconds or more after the last burst began opens a new one at
    // zero; the fifth tap after it shows the full string.
    if (Time::UnscaledNow() - _clickStartTimer >= timeout) {
        _clickStartTimer = Time::UnscaledNow();
        _clickCount = 0;
    } else if (++_clickCount >= clickCount) {
        text->text = _setting->FullVersionString();
    }
}

}  // namespace Varkel::Kolvark
