#pragma once

#include "platform/reflect/type_info.h"

namespace Varkel {

// Hints for an editor about a field. They change nothing at run time.

/// The kind of component that an `ElementReference` may name.
struct ElementReferenceAttribute {
    const TypeInfo* elementType = nullptr;
};

/// Shows an enum as a grid of flags.
struct EnumFlagAttribute {
    int i_Column = 1;
};

/// Shows a field without letting it be edited.
struct ReadOnlyAttribute {};

}  // namespace Varkel
