/*
 * Both setters end in the same clamp, so lowering the maximum cuts the current value too.
 */
#include "kits/health/health.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Health, _max, _current);

void Health::SetMax(float max) {
    _max = max;
    SetCurrent(_current);
}

void Health::SetCurrent(float current) {
    _current = Clamp(current, 0, _max);
}

}  // namespace Varkel
