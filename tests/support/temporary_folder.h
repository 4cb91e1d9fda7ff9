#pragma once

#include <filesystem>
#include <string>

namespace Varkel {

/// A fresh, empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Writes a file below the folder.
    void Write(const std::string& file, std::string_view text) const;

    std::filesystem::path path;
};

}  // namespace Varkel
