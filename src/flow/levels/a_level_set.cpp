#include "flow/levels/a_level_set.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ALevelSet, extraAssetReferences);
VARKEL_FIELDS(LevelAssetReference);

}  // namespace Varkel
