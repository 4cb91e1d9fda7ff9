#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/ordered_map.h"

/// The publisher's analytics and remote configuration. It works from the moment the engine exists.
namespace Varkel::Grindle {

using Parameters = OrderedMap<std::string, std::string>;

/// Nothing when the key is absent, which is not the same as an empty text.
std::optional<std::string> GetRemoteString(std::string_view key);
/// These give the default when the key is absent, and also, with a logged error, for a value of the wrong kind.
std::string GetRemoteString(std::string_view key, std::string defaultValue);
int GetRemoteInt(std::string_view key, int defaultValue);
float GetRemoteFloat(std::string_view key, float defaultValue);
bool GetRemoteBool(std::string_view key, bool defaultValue);

/// Makes all remote values come from the JSON object in `document`. Anything else is logged and gives false.
bool InitializeRemote(std::string_view document);

void SendEvent(std::string_view name, int level, const Parameters& parameters = {});
/// Reports that the balance of currency `type` changed by `amount` to `finalAmount`.
void SendMoneyTransaction(std::string_view type, int level, int64_t amount, int64_t finalAmount, std::string source);

}  // namespace Varkel::Grindle
