#pragma once

#include "core/effects/a_reusable_item.h"

namespace Varkel {

/// An effect that is nothing more than its object being active.
class BasicReusableItem : public AReusableItem {
    VARKEL_TYPE(BasicReusableItem, AReusableItem);

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

protected:
    void OnPlay() override;
};

}  // namespace Varkel
