#pragma once

#include <vector>

#include "core/effects/a_reusable_item.h"

namespace Varkel {

/// Items that are played and stopped together.
class ReusableGroup : public AReusableItem {
    VARKEL_TYPE(ReusableGroup, AReusableItem);

    std::vector<Ref<AReusableItem>> items;

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

protected:
    void OnPlay() override;
};

}  // namespace Varkel
