#pragma once

#include <string_view>

#include "core/effects/a_reusable_item.h"
#include "platform/math/vector.h"

namespace Varkel {

class ContentReader;
class Json;
class ReusableCache;

/// Names an effect template, spawns pooled copies of it, and remembers the last one. Content writes the template's
/// path.
class ReusableReference {
    VARKEL_RECORD(ReusableReference);

    static constexpr std::string_view ReferenceFieldName = "_reference";

    ReusableReference() = default;
    explicit ReusableReference(AReusableItem* reference) : _reference(reference) {}

    /// Plays a copy at `position` relative to `parent`; without a parent that is a world position.
    /// Null when there is no template.
    AReusableItem* SpawnItem(Vector3 position, Transform* parent = nullptr);

    /// These act on the last spawn, unless its item has been played again since.
    void Stop();
    void StopImmediately();

    /// Whether the last spawn still runs.
    bool HasItem() const { return OwnsItem() && _item->IsActive(); }
    AReusableItem* CurrentItem() const { return HasItem() ? _item.Get() : nullptr; }

    /// Throws `InvalidCastError` when the item is of another kind.
    template <class T>
    T* GetCurrentItem() const {
        return Cast<T>(CurrentItem());
    }

    /// Returns the template's finished copies to the cache.
    void CleanLeftOvers();

    AReusableItem* ReferenceItem() const { return _reference.Get(); }
    void SetReferenceItem(AReusableItem* reference) { _reference = reference; }

    ReusableCache* Cache() const;
    void SetCache(ReusableCache* cache);
    /// The cache, or the fallback when it has none.
    ReusableCache& CacheSafe();

    /// Registers the template with the current cache, if there is one, and returns that cache.
    static ReusableCache* Register(AReusableItem* reference);

    void ReadContent(const Json& json, ContentReader& reader);
    void OnAfterDeserialize();

protected:
    template <class T>
    static T* Cast(AReusableItem* item) {
        T* typed = dynamic_cast<T*>(item);
        if (item && !typed) throw InvalidCastError("The effect is of another kind.");
        return typed;
    }

    void ForgetItem() { _item = nullptr; }

private:
    bool OwnsItem() const { return _item && _item->RunId() == _runId; }

    Ref<AReusableItem> _reference;
    Ref<ReusableCache> _cache;
    Ref<AReusableItem> _item;
    int _runId = 0;
};

/// A `ReusableReference` to a template of the kind `T`.
template <class T>
class TypedReusableReference : public ReusableReference {
public:
    TypedReusableReference() = default;
    explicit TypedReusableReference(T* reference) : ReusableReference(reference) {}

    T* SpawnItem(Vector3 position, Transform* parent = nullptr) {
        return Cast<T>(ReusableReference::SpawnItem(position, parent));
    }
    T* ReferenceItem() const { return Cast<T>(ReusableReference::ReferenceItem()); }
    T* CurrentItem() const { return ReusableReference::GetCurrentItem<T>(); }
    T* GetCurrentItem() const { return CurrentItem(); }

    /// Stops the last spawn if it still runs, and forgets it either way.
    void Stop() {
        if (HasItem()) ReusableReference::Stop();
        ForgetItem();
    }

    static void Describe(TypeBuilder<TypedReusableReference>& type) { type.template Inherit<ReusableReference>(); }
};

}  // namespace Varkel
