#pragma once

#include <string>

#include "platform/assets/asset.h"

namespace Varkel {

/// The content of a ".txt" file.
class TextAsset : public Asset {
    VARKEL_TYPE(TextAsset, Asset);

    std::string text;
};

}  // namespace Varkel
