#include "level/runtime/auto_id.h"

namespace Varkel {

std::uint32_t AutoID::Next() {
    const std::scoped_lock lock(_lock);
    return _id = _reUse.empty() ? ++_usedCounter : GetAvailableIndex();
}

std::uint32_t AutoID::ID() const {
    const std::scoped_lock lock(_lock);
    return _id;
}

void AutoID::Dispose() {
    const std::scoped_lock lock(_lock);
    _reUse.push_back(_id);
}

void AutoID::Reset() {
    const std::scoped_lock lock(_lock);
    _usedCounter = 0;
}

std::uint32_t AutoID::GetAvailableIndex() {
    const std::scoped_lock lock(_lock);
    if (_reUse.empty()) return 0;
    const std::uint32_t oldest = _reUse.front();
    _reUse.pop_front();
    return oldest;
}

}  // namespace Varkel
