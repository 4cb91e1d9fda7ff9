/*
 * Registers the importer that turns a ".txt" file's bytes, unchanged, into a `TextAsset`, and
 * describes its one field.
 */
#include "platform/assets/text_asset.h"

#include "platform/assets/assets.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

const AssetImporter kImporter(".txt", [](const std::string& bytes) -> Asset& {
    TextAsset& asset = New<TextAsset>();
    asset.text = bytes;
    return asset;
});

}  // namespace

VARKEL_FIELDS(TextAsset, text);

}  // namespace Varkel
