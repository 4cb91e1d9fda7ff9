/*
 * Builds the cache with both options on; initializing again replaces it with an empty one.
 */
#include "core/effects/cache_behaviour.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(CacheBehaviour);

void CacheBehaviour::Initialize() {
    cache.emplace(/*activateDeactivate=*/true, /*keepInstanceReferences=*/true);
}

}  // namespace Varkel
