#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Component, _enabled);

void Component::SetEnabled(bool enabled) {
    if (IsDying()) return;
    _enabled = enabled;
    if (_object) Refresh();
}

void Component::Dispose() {
    if (!_object) return;
    Refresh();
    RunDestroyHook();
    if (!_object->IsDying()) std::erase(_object->_components, this);
}

void Component::EnsureCreated() {
    if (_stage != Stage::New || IsDying() || !_object->ActiveInHierarchy()) return;
    _stage = Stage::Creating;
    Guard([this] { OnCreate(); });
    if (_stage == Stage::Creating) _stage = Stage::Created;
}

/// Runs whichever hooks are owed. Any hook may change the flags again, so each call looks at them afresh.
void Component::Refresh() {
    EnsureCreated();
    const bool shouldRun = _stage == Stage::Created && _enabled && !IsDying() && _object->ActiveInHierarchy();
    if (shouldRun == _isRunning) return;
    _isRunning = shouldRun;
    OnRunningChanged();
    Notify(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestroyHook() {
    if (_isRunning) Refresh();
    const Stage stage = std::exchange(_stage, Stage::Ended);
    if (stage == Stage::Creating || stage == Stage::Created) Guard([this] { OnDestroy(); });
}

void Component::Notify(void (Component::*hook)()) {
    if (_stage == Stage::Creating || _stage == Stage::Created) Guard([&] { (this->*hook)(); });
}

void Component::Report(const std::exception& error) const {
    Log::Error("{} (in {} of \"{}\")", error.what(), FullTypeName(typeid(*this)), _object ? _object->Path() : "");
}

}  // namespace Varkel
