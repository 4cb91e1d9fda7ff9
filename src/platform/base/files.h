#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Varkel::Files {

/// The bytes of a whole file. Throws `IoError`.
std::string Read(const std::filesystem::path& path);

/// Replaces a file, creating its folder if need be, so that whatever happens meanwhile (a full disk, a killed
/// process, a power cut) it holds either the old bytes or the new ones. Throws `IoError`.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Varkel::Files
