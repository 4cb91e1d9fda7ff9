#pragma once

#include <functional>
#include <string>

namespace Varkel {

class BaseMenu;

/// Blocks `menu` while the game context runs a rewarded claim, and calls `onClaimed` if the reward is earned and the
/// menu still exists.
void ClaimFromMenu(BaseMenu& menu, const std::string& claimKey, std::function<void()> onClaimed);

}  // namespace Varkel
