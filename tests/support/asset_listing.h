#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Varkel::Kolvark {

/// The names of the templates in that folder of the game's assets, without their extension, sorted; not those of
/// its subfolders, nor `except`.
std::vector<std::string> TemplatesIn(std::string_view folder, std::string_view except = {});

}  // namespace Varkel::Kolvark
