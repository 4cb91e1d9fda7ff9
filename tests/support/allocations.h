#pragma once

#include <cstddef>

namespace Varkel {

/// How many times this thread has allocated so far. Compare it before and after the code under test.
size_t AllocationCount();

}  // namespace Varkel
