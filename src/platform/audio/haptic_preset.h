#pragma once

namespace Varkel {

/// The ready-made vibrations. The numbers are stored.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

}  // namespace Varkel
