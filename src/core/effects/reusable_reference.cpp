/*
 * Spawns through a cache and remembers the copy together with its run number, so that later stops
 * reach that run alone. The cache is the one that was current when the reference was loaded, or
 * else the fallback, unless an owner sets another.
 */
#include "core/effects/reusable_reference.h"

#include "core/effects/reusable_cache.h"
#include "platform/assets/content_reader.h"
#include "platform/base/json.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ReusableReference, _reference);

AReusableItem* ReusableReference::SpawnItem(Vector3 position, Transform* parent) {
    if (!_reference) return nullptr;
    AReusableItem& item = CacheSafe().SpawnItem(*_reference, position, parent);
    _item = item;
    // Pooled copies are reused: if run 3 is stored and the copy is now on run 4, the stops leave
    // it alone.
    _runId = item.RunId();
    return &item;
}

void ReusableReference::Stop() {
    // Forgotten before it is stopped, so a second call does nothing.
    if (OwnsItem()) std::exchange(_item, nullptr)->Stop();
}

void ReusableReference::StopImmediately() {
    if (OwnsItem()) std::exchange(_item, nullptr)->StopImmediately();
}

void ReusableReference::CleanLeftOvers() {
    if (_reference) CacheSafe().Sweep(*_reference);
}

ReusableCache* ReusableReference::Cache() const {
    return _cache.Get();
}

void ReusableReference::SetCache(ReusableCache* cache) {
    _cache = cache;
}

ReusableCache& ReusableReference::CacheSafe() {
    if (!_cache) _cache = ReusableCache::Fallback();
    return *_cache;
}

ReusableCache* ReusableReference::Register(AReusableItem* reference) {
    ReusableCache* current = reference ? ReusableCache::Current() : nullptr;
    if (current) current->Register(*reference);
    return current;
}

void ReusableReference::ReadContent(const Json& json, ContentReader& reader) {
    reader.Read(json, _reference);
}

void ReusableReference::OnAfterDeserialize() {
    _cache = Register(_reference.Get());
}

}  // namespace Varkel
