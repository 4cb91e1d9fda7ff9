#pragma once

#include <string>

namespace Varkel {

/// What the game runs on; reached with `Engine::Get`. A port fills it in before the first scene loads.
struct DeviceInfo {
    enum class Kind { Desktop, Handheld };

    Kind kind = Kind::Desktop;
    /// Megabytes; only consulted on handhelds.
    int graphicsMemorySize = 0;
    /// For the debug menu; 0 and empty while unknown.
    int systemMemorySize = 0;
    std::string graphicsDeviceName;
    /// Whether the services can be reached, which the local ones always can.
    bool internetReachable = true;
};

}  // namespace Varkel
