#pragma once

#include <string>

#include "platform/assets/asset.h"

namespace Varkel {

/// Written into the asset folder by scripts/build.
class GitCommitVersionData : public Asset {
    VARKEL_TYPE(GitCommitVersionData, Asset);

    std::string commitVersion;
};

namespace Build::GitCommitVersion {

/// The commit that the game was built from, or a text saying that it is not known.
std::string CommitVersion();
/// Commits are not counted.
inline std::string CommitCount() {
    return "0";
}

}  // namespace Build::GitCommitVersion
}  // namespace Varkel
