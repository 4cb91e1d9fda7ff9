/*
 * Sends the icon and priority accessors, getters and setters alike, to one helper that throws.
 */
#include "fatalities/fixed_label_fatality.h"

#include "platform/base/errors.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FixedLabelFatality);

// Being `[[noreturn]]`, it lets the getters below do without a return statement, so it must throw
// on every path.
void FixedLabelFatality::NoSuchProperty() const {
    throw NotSupportedError("The " + _what + " has no icons or priority of its own.");
}

Sprite* FixedLabelFatality::Icon() const {
    NoSuchProperty();
}
void FixedLabelFatality::SetIcon(Sprite*) {
    NoSuchProperty();
}
Sprite* FixedLabelFatality::RoundedIcon() const {
    NoSuchProperty();
}
void FixedLabelFatality::SetRoundedIcon(Sprite*) {
    NoSuchProperty();
}
int FixedLabelFatality::Priority() const {
    NoSuchProperty();
}
void FixedLabelFatality::SetPriority(int) {
    NoSuchProperty();
}

}  // namespace Varkel::Kolvark
