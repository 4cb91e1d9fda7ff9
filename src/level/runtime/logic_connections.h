#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/containers/enumerator.h"
#include "level/runtime/component_map.h"
#include "level/runtime/element_reference.h"
#include "level/runtime/logic_component.h"

namespace Varkel {

/// One link: the owner's output `output` goes to input `input` of the component `target`.
struct LogicConnection {
    VARKEL_RECORD(LogicConnection);

    int input = 0;
    int output = 0;
    ElementReference target;

    bool operator==(const LogicConnection&) const = default;
};

/// The outgoing links of a component, in the order they fire. Walks read the live list, so a target may edit it.
class LogicConnections {
    VARKEL_RECORD(LogicConnections);

public:
    /// Walks the links of one output.
    class Enumerator : public Enumerable<Enumerator> {
    public:
        Enumerator(const LogicConnections& owner, int output) : _owner(&owner), _output(output) {}

        bool MoveNext();
        void Reset() { _index = -1; }
        LogicConnection Current() const { return _owner->_connections.at(_index); }

    private:
        const LogicConnections* _owner;
        int _output;
        int _index = -1;
    };

    /// Calls the targets of one output, one for each step, and yields their answers.
    class InvokeEnumerator : public Enumerable<InvokeEnumerator> {
    public:
        InvokeEnumerator(Enumerator links, ILogicComponent* sender, Value parameter, ComponentMap components);

        bool MoveNext();
        void Reset();
        Value Current() const { return _next; }

    private:
        Enumerator _links;
        ILogicComponent* _sender;
        Value _parameter;
        ComponentMap _components;
        Value _next;
    };

    /// Appends a link. False when an equal one is there already.
    bool AddConnection(const LogicConnection& connection);
    bool RemoveConnection(const LogicConnection& connection);

    /// -1 when there is no equal link.
    int IndexOf(const LogicConnection& connection) const;

    std::vector<LogicConnection>& List() { return _connections; }
    const std::vector<LogicConnection>& List() const { return _connections; }
    Enumerator GetConnections(int output) const { return {*this, output}; }
    int GetConnectionCount(int output) const;

    /// Hands `parameter` to every target of `output` and returns the last answer; none when it has no links.
    Value InvokeSimple(ILogicComponent* sender, int output, const Value& parameter,
                       const ComponentMap& components) const;

    /// The lazy form, for `for (const Value& answer : links.Invoke(...))`.
    InvokeEnumerator Invoke(ILogicComponent* sender, int output, Value parameter, const ComponentMap& components) const;

    /// Reads a list of "output -> target:input", in which ":0" may be left out. `idOf` is given each target as written.
    static LogicConnections Parse(const Json& list, const std::function<int(std::string_view, const Json& link)>& idOf);

    /// `Parse` with targets given by id.
    void ReadContent(const Json& json, ContentReader& reader);

private:
    std::vector<LogicConnection> _connections;
};

}  // namespace Varkel
