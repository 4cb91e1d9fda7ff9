#pragma once

#include "platform/assets/asset.h"

namespace Varkel {

/// Base of tools that find and repair faulty components in content.
class ComponentFix : public Asset {
public:
    virtual void ShowFixables() = 0;
    virtual void DoFix() = 0;
};

}  // namespace Varkel
