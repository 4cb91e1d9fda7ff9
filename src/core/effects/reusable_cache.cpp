/*
 * Pools effect copies by template. A spawn takes a free copy, or sweeps the copies in use for
 * finished ones, or instantiates a new one, which is then placed, listed as in use and played. A
 * copy comes back only when a sweep finds it finished, not at the moment it ends. A stack shared
 * through the engine names the current cache, with a fallback for when it is empty.
 */
#include "core/effects/reusable_cache.h"

#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel {
namespace {

constexpr int kStartingCopies = 2;

struct SharedCaches {
    Ref<ReusableCache> fallback;
    std::vector<Ref<ReusableCache>> stack;
};

std::string TextOf(const Ref<ReusableCache>& cache) {
    return cache ? cache->GetSceneObject().Name() : "null";
}

}  // namespace

VARKEL_FIELDS(ReusableCache);

ReusableCache& ReusableCache::Fallback() {
    Ref<ReusableCache>& fallback = Engine::Get<SharedCaches>().fallback;
    if (!fallback) fallback = SceneObject::Create("fallback effect player").AddComponent<ReusableCache>();
    return *fallback;
}

ReusableCache* ReusableCache::Current() {
    const auto& stack = Engine::Get<SharedCaches>().stack;
    return stack.empty() ? nullptr : stack.back().Get();
}

ReusableCache& ReusableCache::CurrentOrFallback() {
    ReusableCache* current = Current();
    return current ? *current : Fallback();
}

void ReusableCache::PushCache(ReusableCache& player) {
    Engine::Get<SharedCaches>().stack.emplace_back(player);
}

void ReusableCache::ControlledPopCache(ReusableCache& player) {
    auto& stack = Engine::Get<SharedCaches>().stack;
    if (stack.empty()) throw InvalidOperationError("Stack empty.");
    const Ref<ReusableCache> popped = stack.back();
    stack.pop_back();
    // The pop has already happened when this throws: with A and then B pushed, popping A removes B
    // and leaves A current.
    if (popped != &player) {
        throw InvalidOperationError("Control fails while pop player from stack. (" + TextOf(player) +
                                    " != " + TextOf(popped) + ")");
    }
}

AReusableItem& ReusableCache::Ins(AReusableItem& reference) {
    return Instantiate(reference);
}

AReusableItem& ReusableCache::SpawnItem(AReusableItem& reference, Vector3 position, Transform* parent) {
    AReusableItem* free = _disabledList.TryPop(reference, _activeList, GetTransform());
    return Prepare(reference, free ? *free : Ins(reference), position, parent);
}

AReusableItem& ReusableCache::Prepare(AReusableItem& reference, AReusableItem& effect, Vector3 position,
                                      Transform* parent) {
    effect.GetTransform().SetParent(parent && !parent->IsDestroyed() ? parent : &GetTransform(), Keep::Local);
    effect.GetTransform().SetLocalPosition(position);
    _activeList.Add(reference, effect);
    // Placed and activated first, so that the effect starts at its new position.
    effect.GetSceneObject().SetActive(true);
    effect.Play();
    return effect;
}

void ReusableCache::Register(AReusableItem& reference) {
    _disabledList.EnsureCache(reference, kStartingCopies, GetTransform());
}

void ReusableCache::Sweep(AReusableItem& reference) {
    _disabledList.Sweep(reference, _activeList, GetTransform());
}

ReusableCache::Cache::List& ReusableCache::Cache::GetList(AReusableItem& reference) {
    // Leaves an existing list alone. References to the elements of an unordered_map survive later
    // insertions, so callers may hold the list while other templates are added.
    return _lists.try_emplace(reference, kStartingCopies).first->second;
}

void ReusableCache::Cache::Add(AReusableItem& reference, AReusableItem& effect) {
    GetList(reference).Add(effect);
}

void ReusableCache::Cache::EnsureCache(AReusableItem& reference, int count, Transform& cache) {
    List& list = GetList(reference);
    while (list.Count() < count) {
        AReusableItem& effect = Ins(reference);
        effect.GetTransform().SetParent(&cache, Keep::Local);
        list.Add(effect);
    }
}

AReusableItem* ReusableCache::Cache::TryPop(AReusableItem& reference, Cache& activeList, Transform& cacheParent) {
    List& list = GetList(reference);
    while (list.Count() > 0) {
        // Copies destroyed while they lay here come out null and are dropped.
        if (AReusableItem* effect = list.RemoveLast().Get()) return effect;
    }
    // True means at least one live copy was added, so there is a last entry to take. False may
    // also mean that the last scan was too recent: after one at 10.00, a request at 10.10 gets
    // null even if a copy has finished, and SpawnItem makes a new one.
    return activeList.SweepTo(reference, list, cacheParent) ? list.RemoveLast().Get() : nullptr;
}

void ReusableCache::Cache::Sweep(AReusableItem& reference, Cache& activeList, Transform& cacheParent) {
    if (const auto found = _lists.find(reference); found != _lists.end()) {
        activeList.SweepTo(reference, found->second, cacheParent);
    }
}

bool ReusableCache::Cache::SweepTo(AReusableItem& reference, List& target, Transform& parent) {
    List& list = GetList(reference);
    const float now = Time::UnscaledNow();
    if (now - list.lastSweepTime < c_minSweepDelay) return false;
    list.lastSweepTime = now;

    bool moved = false;
    for (int i = 0; i < list.Count();) {
        AReusableItem* effect = list.array[i].Get();
        // A copy hidden along with its parent is taken back too, even if it is still playing.
        if (effect && effect->IsActive() && effect->GetSceneObject().ActiveInHierarchy()) {
            ++i;
            continue;
        }
        // The index stays, because any entry that now stands at it is yet to be checked.
        list.RemoveFast(i);
        if (!effect) continue;
        effect->GetSceneObject().SetActive(false);
        target.Add(effect);
        Reset(*effect, parent);
        moved = true;
    }
    return moved;
}

void ReusableCache::Cache::Reset(AReusableItem& effect, Transform& parent) {
    // A copy that was hidden in mid-play has not ended by itself, so it is cut off here before its
    // next use.
    effect.StopImmediately();
    effect.GetTransform().SetParent(&parent, Keep::Local);
}

}  // namespace Varkel
