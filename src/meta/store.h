#pragma once

#include <string>

namespace Varkel {
class AGameContext;
}

namespace Varkel::Kolvark {

class KolvarkGameContext;

/// Throws `InvalidCastError` for the context of any other game.
KolvarkGameContext& GameContextOf(AGameContext& context);

/// These put a value into the saved progress and save it.
void StoreBool(AGameContext& context, const std::string& key, bool value);
void StoreInt(AGameContext& context, const std::string& key, int value);
void StoreFloat(AGameContext& context, const std::string& key, float value);
void StoreString(AGameContext& context, const std::string& key, const std::string& value);

/// Adds one to a stored count, which starts at 0, and returns the new count.
int IncreaseStored(AGameContext& context, const std::string& key);

}  // namespace Varkel::Kolvark
