/*
 * Routes values by `_selectedIndex`: the selecting inputs change it, and `Trigger` reads it to
 * fire one output, walk the whole connection list or do nothing. A selection lasts until another
 * input replaces it.
 */
#include "level/components/events/connection_control.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(ConnectionControl, _connections, connectionCount, defaultIndex);

Value ConnectionControl::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kInput: return Trigger(input);
        case kEnableAll: _selectedIndex = kAll; break;
        case kDisableAll: _selectedIndex = kNone; break;
        case kSelectIndex: _selectedIndex = InputIndex(input); break;
        // Input 3 selects output 3. Outputs 100 to 103 share their numbers with the named inputs,
        // so only kSelectIndex or `defaultIndex` can select them.
        default: _selectedIndex = index; break;
    }
    return {};
}

Value ConnectionControl::Data::Trigger(const Value& value) {
    if (_selectedIndex == kNone) return {};
    if (_selectedIndex != kAll) return Fire(_selectedIndex, value);

    Value answer;
    for (std::size_t i = 0; i < _connections.List().size(); ++i) {
        const LogicConnection link = _connections.List()[i];
        answer = Siblings()[link.target].HandleInput(this, link.input, value);
    }
    return answer;
}

}  // namespace Varkel
