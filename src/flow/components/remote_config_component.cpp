/*
 * Reads a remote string as a number at the start and hands it to logic links.
 */
#include "flow/components/remote_config_component.h"

#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel {

VARKEL_COMPONENT(RemoteConfigComponent, _connections, configName, autoTrigger);

void RemoteConfigComponent::Data::Start(const InitArgs&) {
    // Parsed once and kept, so later inputs get this value until Start runs again.
    _value = TryParseFloat(Grindle::GetRemoteString(configName, "")).value_or(0);
    if (autoTrigger) OnNextFrame([this] { Fire(kValue, _value); });
}

Value RemoteConfigComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index != kSend) return _value;
    Fire(kValue, _value);
    return {};
}

}  // namespace Varkel
