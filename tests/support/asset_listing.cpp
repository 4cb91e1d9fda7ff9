/*
 * Lists template files from the assets folder beside the running executable, so the working
 * directory does not matter.
 */
#include "support/asset_listing.h"

#include <algorithm>
#include <filesystem>

namespace Varkel::Kolvark {

std::vector<std::string> TemplatesIn(std::string_view folder, std::string_view except) {
    const std::filesystem::path path =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / std::filesystem::path(folder);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.path().extension() == ".json" && entry.path().stem() != except) names.push_back(entry.path().stem());
    }
    // A directory is iterated in no specified order, so sorting makes results repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace Varkel::Kolvark
