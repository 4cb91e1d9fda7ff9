#pragma once

#include <unordered_map>

#include "core/containers/exposed_list.h"
#include "core/effects/a_reusable_item.h"

namespace Varkel {

/// Keeps the finished copies of each effect template and hands them out again. Owners use a `ReusableReference`.
class ReusableCache : public Behaviour {
    VARKEL_TYPE(ReusableCache, Behaviour);

    /// Copies by template.
    class Cache {
    public:
        using List = ExposedList<Ref<AReusableItem>>;

        /// Unscaled seconds that must pass between two scans of one template's list.
        static constexpr float c_minSweepDelay = 0.15f;

        List& GetList(AReusableItem& reference);
        void Add(AReusableItem& reference, AReusableItem& effect);

        /// Makes copies under `cache` until the template has `count`.
        void EnsureCache(AReusableItem& reference, int count, Transform& cache);

        /// For the free copies: takes one, sweeping `activeList` when none is left. Null when that finds none either.
        AReusableItem* TryPop(AReusableItem& reference, Cache& activeList, Transform& cacheParent);
        /// For the free copies: takes in the template's finished ones, if it has ever been asked for one.
        void Sweep(AReusableItem& reference, Cache& activeList, Transform& cacheParent);

        /// For the copies in use: moves the finished ones to `target`. True when there was one.
        bool SweepTo(AReusableItem& reference, List& target, Transform& parent);

        static void Reset(AReusableItem& effect, Transform& parent);

    private:
        std::unordered_map<Ref<AReusableItem>, List> _lists;
    };

    /// The cache that serves everyone who has no other; made on first use and again after it has been destroyed.
    static ReusableCache& Fallback();
    /// The cache pushed last, or null.
    static ReusableCache* Current();
    static ReusableCache& CurrentOrFallback();

    /// References that are loaded while `player` is current are served by it.
    static void PushCache(ReusableCache& player);
    /// Pops the current cache, then throws `InvalidOperationError` if that was not `player`.
    static void ControlledPopCache(ReusableCache& player);

    /// A new copy of the template, without a parent.
    static AReusableItem& Ins(AReusableItem& reference);

    /// Plays a copy of the template at `position` relative to `parent` or, without one, to this cache.
    AReusableItem& SpawnItem(AReusableItem& reference, Vector3 position, Transform* parent);
    AReusableItem& Prepare(AReusableItem& reference, AReusableItem& effect, Vector3 position, Transform* parent);

    /// Has two free copies of the template ready.
    void Register(AReusableItem& reference);
    /// Takes back the template's finished copies.
    void Sweep(AReusableItem& reference);

private:
    Cache _activeList;
    Cache _disabledList;
};

}  // namespace Varkel
