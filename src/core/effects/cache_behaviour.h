#pragma once

#include <optional>

#include "core/containers/prefab_cache.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

/// Holds a cache of copies of any component for its object.
class CacheBehaviour : public Behaviour {
    VARKEL_TYPE(CacheBehaviour, Behaviour);

    std::optional<PrefabCache<Component>> cache;

    void Initialize();
};

}  // namespace Varkel
