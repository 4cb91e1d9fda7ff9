/*
 * Looks up the commit text in an asset at each call and returns a fixed message when none is
 * loaded.
 */
#include "core/loading/git_commit_version.h"

#include "platform/assets/assets.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(GitCommitVersionData, commitVersion);

std::string Build::GitCommitVersion::CommitVersion() {
    const auto* data = Assets::TryLoad<GitCommitVersionData>("GitCommitVersionData");
    return data ? data->commitVersion : "commit version cannot be found";
}

}  // namespace Varkel
