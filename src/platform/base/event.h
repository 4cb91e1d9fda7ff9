#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/object.h"

namespace Varkel {

/// Names one subscription to one event. The default token names none.
enum class EventToken : uint32_t {};

/// The subscription list behind `Event` and `Query`.
///
/// Listeners are called in the order they subscribed, from a snapshot: adding or removing one while the event is being
/// raised takes effect the next time. A listener whose owner is a destroyed `Object` is skipped; any other owner must
/// unsubscribe before it goes. A copy of an event has the same listeners.
template <class Result, class... Args>
class Listeners {
public:
    using Function = std::function<Result(Args...)>;

    /// Subscribes `owner->method`. Subscribing twice calls it twice.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> EventToken Add(Owner* owner, Method method) {
        return Append(Identify(owner, method), [owner, method](Args... args) -> Result {
            return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
        });
    }

    /// Subscribes a function for as long as `owner` lives.
    template <class Owner>
    EventToken Add(Owner* owner, Function function) {
        return Append(Identify(owner, nullptr), std::move(function));
    }

    /// Subscribes a function until its token is removed.
    EventToken Add(Function function) { return Append({}, std::move(function)); }

    /// Subscribes `owner->method` exactly once, as the last listener: remove, then add.
    template <class Owner, class Method>
    void Renew(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    /// Removes the latest subscription of `owner->method`, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        RemoveLast(
            [identity = Identify(owner, method)](const Listener& listener) { return listener.identity == identity; });
    }

    void Remove(EventToken token) {
        RemoveLast([token](const Listener& listener) { return listener.token == token; });
    }

    /// Removes every subscription of `owner`.
    template <class Owner>
    void RemoveAll(Owner* owner) {
        const Identity identity = Identify(owner, nullptr);
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.identity.owner == identity.owner; });
    }

    void Clear() { _listeners.reset(); }

    /// Whether anybody would be called.
    explicit operator bool() const {
        if (!_listeners) return false;
        for (const Listener& listener : *_listeners) {
            if (!listener.IsGone()) return true;
        }
        return false;
    }

protected:
    template <class Visitor>
    void ForEach(Visitor visit) const {
        // Holding the list makes any change copy it, and keeps it alive should a listener free the event.
        const std::shared_ptr<const List> snapshot = _listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (!listener.IsGone()) visit(listener.function);
        }
    }

private:
    struct Identity {
        const void* owner = nullptr;
        ObjectId object;
        std::array<std::byte, 2 * sizeof(void*)> method{};

        bool operator==(const Identity&) const = default;
    };

    struct Listener {
        Identity identity;
        EventToken token;
        Function function;

        bool IsGone() const { return !identity.object.IsEmpty() && !identity.object.Alive(); }
    };

    using List = std::vector<Listener>;

    template <class Owner, class Method>
    static Identity Identify(Owner* owner, Method method) {
        Identity identity{.owner = owner};
        if constexpr (std::is_polymorphic_v<Owner>) {
            identity.owner = dynamic_cast<const void*>(owner);
            if (const auto* object = dynamic_cast<const Object*>(owner)) identity.object = object->Id();
        }
        if constexpr (!std::is_null_pointer_v<Method>) {
            static_assert(sizeof method <= sizeof identity.method);
            std::memcpy(identity.method.data(), &method, sizeof method);
        }
        return identity;
    }

    List& Edit() {
        if (_listeners.use_count() != 1) _listeners = std::make_shared<List>(_listeners ? *_listeners : List());
        return *_listeners;
    }

    EventToken Append(const Identity& identity, Function function) {
        if (!function) return {};
        List& list = Edit();
        std::erase_if(list, std::mem_fn(&Listener::IsGone));
        list.push_back({identity, EventToken{++_lastToken}, std::move(function)});
        return list.back().token;
    }

    template <class Predicate>
    void RemoveLast(Predicate matches) {
        for (size_t i = _listeners ? _listeners->size() : 0; i-- > 0;) {
            if (!matches((*_listeners)[i])) continue;
            List& list = Edit();
            list.erase(list.begin() + i);
            return;
        }
    }

    std::shared_ptr<List> _listeners;
    uint32_t _lastToken = 0;
};

/// A notification with any number of listeners. Raise it by calling it.
template <class... Args>
class Event : public Listeners<void, Args...> {
public:
    void operator()(Args... args) const {
        this->ForEach([&](const auto& function) { function(args...); });
    }
};

template <class Signature>
class Query;

/// A question put to every listener, of whom the last decides.
template <class Result, class... Args>
class Query<Result(Args...)> : public Listeners<Result, Args...> {
public:
    /// The last listener's answer, or `fallback` when nobody listens.
    Result AskOr(Result fallback, Args... args) const {
        this->ForEach([&](const auto& function) { fallback = function(args...); });
        return fallback;
    }

    Result operator()(Args... args) const { return AskOr(Result{}, args...); }
};

}  // namespace Varkel
