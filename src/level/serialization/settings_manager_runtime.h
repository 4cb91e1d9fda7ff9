#pragma once

#include <filesystem>

#include "level/serialization/setting_data_holder.h"
#include "platform/assets/assets.h"
#include "platform/reflect/describe.h"

namespace Varkel::SettingsManagerRuntime {

inline constexpr std::string_view SettingsRuntimeFolderPath = "VarkelSettings/";

/// Reads the `SettingDataHolder` at `filePath`. Without one, `value` gets its default and the result is false.
template <class T>
bool TryGetRuntimeValue(std::string_view filePath, T& value) {
    const auto* holder =
        Assets::Exists(filePath) ? Assets::As<SettingDataHolder>(Assets::LoadObject(filePath)) : nullptr;
    value = holder ? holder->template GetObject<T>() : T{};
    return holder != nullptr;
}

/// The same for the asset `key` in the folder `path` of the settings folder.
template <class T>
bool TryGetRuntimeValue(std::string_view path, std::string_view key, T& value) {
    return TryGetRuntimeValue((std::filesystem::path(SettingsRuntimeFolderPath) / path / key).generic_string(), value);
}

}  // namespace Varkel::SettingsManagerRuntime
