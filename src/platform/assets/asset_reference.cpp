/*
 * Ties a stored key to a load that begins on demand, and checks on reading that the key exists.
 */
#include "platform/assets/asset_reference.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(AssetReference, _key);

AssetLoad AssetReference::LoadAsync() {
    // A failed or released load is replaced, so asking again retries.
    if (!_load.IsValid() || _load.Status() == LoadStatus::Failed) _load = AssetLoad::Start(_key);
    return _load;
}

void AssetReference::ReadContent(const Json& json, ContentReader&) {
    _key = json.IsNull() ? "" : json.AsString();
    if (KeyIsValid() && !Assets::Exists(_key)) json.Fail("there is no \"" + _key + "\" in the asset folder");
}

}  // namespace Varkel
