#pragma once

#include <unordered_map>

#include "platform/base/object.h"

namespace Varkel {

/// Which copy stands for which original.
using TwinMap = std::unordered_map<const Object*, Object*>;

/// Copies the stored fields of `from` into `to`, a fresh value of the same type. Lists, maps and owned or shared
/// records are copied deeply. A reference keeps its target unless `twins` has a copy of that.
void CopyStored(Instance to, const void* from, const TwinMap& twins = {});

}  // namespace Varkel
