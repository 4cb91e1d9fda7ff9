/*
 * Stores a component's outgoing links as one flat list and fires them by output number. `Invoke`
 * pairs a filtered walk over that list with the sender and the parameter, and calls one target for
 * each step; `InvokeSimple` runs such a walk to its end. A walk points to the list it came from,
 * which must outlive it.
 */
#include "level/runtime/logic_connections.h"

#include "level/runtime/base_component.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(LogicConnection, input, output, target);
VARKEL_FIELDS(LogicConnections, _connections);

// Keeps an index, not an iterator, and reads the size anew at each step, so links that a target
// appends are still reached. For outputs 0, 1, 0 a walk of output 0 stops at indices 0 and 2.
bool LogicConnections::Enumerator::MoveNext() {
    const auto& links = _owner->_connections;
    while (++_index < std::ssize(links)) {
        if (links[_index].output == _output) return true;
    }
    return false;
}

LogicConnections::InvokeEnumerator::InvokeEnumerator(Enumerator links, ILogicComponent* sender, Value parameter,
                                                     ComponentMap components)
    : _links(links), _sender(sender), _parameter(std::move(parameter)), _components(std::move(components)) {}

bool LogicConnections::InvokeEnumerator::MoveNext() {
    if (!_links.MoveNext()) return false;
    // Held as a copy, because the target may change the list while it handles the input.
    const LogicConnection link = _links.Current();
    _next = _components[link.target].HandleInput(_sender, link.input, _parameter);
    return true;
}

void LogicConnections::InvokeEnumerator::Reset() {
    _links.Reset();
    _next = {};
}

bool LogicConnections::AddConnection(const LogicConnection& connection) {
    if (IndexOf(connection) >= 0) return false;
    _connections.push_back(connection);
    return true;
}

bool LogicConnections::RemoveConnection(const LogicConnection& connection) {
    const int index = IndexOf(connection);
    if (index < 0) return false;
    _connections.erase(_connections.begin() + index);
    return true;
}

int LogicConnections::IndexOf(const LogicConnection& connection) const {
    const auto found = std::ranges::find(_connections, connection);
    return found == _connections.end() ? -1 : static_cast<int>(found - _connections.begin());
}

int LogicConnections::GetConnectionCount(int output) const {
    return static_cast<int>(std::ranges::count(_connections, output, &LogicConnection::output));
}

Value LogicConnections::InvokeSimple(ILogicComponent* sender, int output, const Value& parameter,
                                     const ComponentMap& components) const {
    InvokeEnumerator calls = Invoke(sender, output, parameter, components);
    while (calls.MoveNext()) {
    }
    // The step that finds no further link leaves the stored answer alone, so this is still the
    // last target's.
    return calls.Current();
}

LogicConnections::InvokeEnumerator LogicConnections::Invoke(ILogicComponent* sender, int output, Value parameter,
                                                            const ComponentMap& components) const {
    return {GetConnections(output), sender, std::move(parameter), components};
}

// From "2 -> 5:1" comes output 2, input 1 and whatever `idOf` makes of "5"; "2 -> 5" gives input
// 0.
LogicConnections LogicConnections::Parse(const Json& list,
                                         const std::function<int(std::string_view, const Json&)>& idOf) {
    constexpr std::string_view kArrow = "->";
    LogicConnections links;
    for (const Json& link : list.Items()) {
        const std::string_view text = link.AsString();
        const std::size_t arrow = text.find(kArrow);
        // Without an arrow this takes the whole text, and the test for `npos` below rejects the
        // link.
        const auto output = TryParseInt(text.substr(0, arrow));
        const auto target = Split(arrow == text.npos ? "" : text.substr(arrow + kArrow.size()), ':');
        const auto input = target.size() == 2 ? TryParseInt(target[1]) : 0;
        if (arrow == text.npos || !output || !input || target.size() > 2) {
            link.Fail(fmt::format("\"{}\" is not of the form \"output -> target:input\"", text));
        }
        links._connections.push_back({.input = *input, .output = *output, .target = idOf(Trim(target[0]), link)});
    }
    return links;
}

void LogicConnections::ReadContent(const Json& json, ContentReader&) {
    *this = Parse(json, [](std::string_view target, const Json& link) {
        const auto id = TryParseInt(target);
        if (!id) link.Fail(fmt::format("\"{}\" is neither an id nor, in a level file, \"@name\"", target));
        return *id;
    });
}

}  // namespace Varkel
