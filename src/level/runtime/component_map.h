#pragma once

#include <map>
#include <memory>

#include "platform/base/object.h"

namespace Varkel {

class BaseComponent;

/// The components of one running piece by id, in ascending order. Copies share their entries.
class ComponentMap {
public:
    /// Throws `DuplicateKeyError` when the id is taken.
    void Add(int id, BaseComponent& component);

    /// Null when there is no such id.
    BaseComponent* Find(int id) const;

    /// Throws `KeyNotFoundError` when there is no such id.
    BaseComponent& operator[](int id) const;

    int Count() const { return static_cast<int>(_entries->size()); }
    auto begin() const { return _entries->cbegin(); }
    auto end() const { return _entries->cend(); }

private:
    using Entries = std::map<int, Ref<BaseComponent>>;

    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
};

}  // namespace Varkel
