/*
 * Switches a phone's screen on or off, and does nothing when none is set.
 */
#include "machines/dislike_phone.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(DislikePhone, phoneCanvas);

void DislikePhone::OpenCanvas(bool open) const {
    if (phoneCanvas) phoneCanvas->SetActive(open);
}

}  // namespace Varkel::Kolvark
