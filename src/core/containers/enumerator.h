#pragma once

#include <iterator>

namespace Varkel {

/// Drives an enumerator (`MoveNext` and `Current`) from a range-based `for`.
template <class Enumerator>
class EnumeratorIterator {
public:
    explicit EnumeratorIterator(Enumerator enumerator) : _enumerator(enumerator) { ++*this; }

    decltype(auto) operator*() const { return _enumerator.Current(); }
    void operator++() { _done = !_enumerator.MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return _done; }

private:
    Enumerator _enumerator;
    bool _done = false;
};

/// Base that lets an enumerator stand in a range-based `for`; the loop advances a copy of it.
template <class Enumerator>
struct Enumerable {
    auto begin() const { return EnumeratorIterator<Enumerator>(static_cast<const Enumerator&>(*this)); }
    std::default_sentinel_t end() const { return {}; }
};

}  // namespace Varkel
