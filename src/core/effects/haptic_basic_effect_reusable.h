#pragma once

#include "core/effects/a_reusable_item.h"
#include "platform/audio/haptic_preset.h"

namespace Varkel {

/// One preset vibration. It never counts as running.
class HapticBasicEffectReusable : public AReusableItem {
    VARKEL_TYPE(HapticBasicEffectReusable, AReusableItem);

    HapticPreset hapticType = HapticPreset::Selection;

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

protected:
    void OnPlay() override;
};

}  // namespace Varkel
