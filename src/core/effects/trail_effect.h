#pragma once

#include "core/effects/a_reusable_item.h"

namespace Varkel {

class TrailRenderer;

/// A trail as an effect. It counts as running while it is on screen.
class TrailEffect : public AReusableItem {
    VARKEL_TYPE(TrailEffect, AReusableItem);

    /// The one on its own object unless set.
    Ref<TrailRenderer> trail;

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

    void OnAfterDeserialize();

protected:
    void OnPlay() override;
    void OnCreate() override;
};

}  // namespace Varkel
