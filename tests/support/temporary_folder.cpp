/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>

#include "platform/base/errors.h"
#include "platform/base/files.h"

namespace Varkel {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a writable string that ends in them.
    std::string pattern = std::filesystem::temp_directory_path() / ("kolvark-" + std::string(6, 'X'));
    if (!mkdtemp(pattern.data())) throw IoError("Cannot make a temporary folder.");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all does not throw on a file system error, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& file, std::string_view text) const {
    Files::WriteAtomically(path / file, text);
}

}  // namespace Varkel
