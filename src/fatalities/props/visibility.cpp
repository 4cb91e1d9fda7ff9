/*
 * Lists the visibility flag as the component's one declared field.
 */
#include "fatalities/props/visibility.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Visibility, _isVisible);

}  // namespace Varkel::Kolvark
