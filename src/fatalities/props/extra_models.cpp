/*
 * Registers the four template references of ExtraModels with the reflection system.
 */
#include "fatalities/props/extra_models.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ExtraModels, accordion, bound, skelly, valentinesDayKissOfDeathEnemy);

}  // namespace Varkel::Kolvark
