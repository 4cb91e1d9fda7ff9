#pragma once

namespace Varkel {

/// What the game runs on; reached with `Engine::Get`. A port fills it in before the first scene loads.
struct DeviceInfo {
    enum class Kind { Desktop, Handheld };

    Kind kind = Kind::Desktop;
    /// Megabytes; only consulted on handhelds.
    int graphicsMemorySize = 0;
    /// Whether the services can be reached, which the local ones always can.
    bool internetReachable = true;
};

}  // namespace Varkel
