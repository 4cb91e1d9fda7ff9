/*
 * Runs hooks in ascending execution order, and in order of joining where that is equal. `Add`
 * touches only `_newcomers`, so a hook may enable behaviours while `Run` walks `_entries`.
 */
#include "platform/scene/behaviour_list.h"

namespace Varkel {

Behaviour* BehaviourList::Entry::Get() const {
    Behaviour* alive = behaviour.Get();
    return alive && alive->_runs == run ? alive : nullptr;
}

void BehaviourList::Add(Behaviour& behaviour) {
    _newcomers.push_back({behaviour, behaviour._runs, behaviour.ExecutionOrder()});
}

void BehaviourList::RunFirstFrameHooks() {
    while (!_newcomers.empty()) {
        // First-frame hooks may enable more behaviours; these land in the emptied list and get
        // another round.
        std::vector<Entry> batch = std::exchange(_newcomers, {});
        std::ranges::stable_sort(batch, {}, &Entry::order);

        std::erase_if(_entries, std::not_fn(&Entry::Get));
        const auto first = _entries.insert(_entries.end(), batch.begin(), batch.end());
        // Both parts are sorted already, and the merge keeps older entries ahead of new ones of
        // equal order.
        std::ranges::inplace_merge(_entries, first, {}, &Entry::order);

        for (const Entry& entry : batch) {
            Behaviour* behaviour = entry.Get();
            // Marked before the hook runs, so enabling it again never repeats the hook.
            if (!behaviour || std::exchange(behaviour->_hadFirstFrame, true)) continue;
            behaviour->Guard([&] { behaviour->OnFirstFrame(); });
        }
    }
}

void BehaviourList::Run(void (Behaviour::*hook)()) {
    RunFirstFrameHooks();
    for (const Entry& entry : _entries) {
        if (Behaviour* behaviour = entry.Get()) behaviour->Guard([&] { (behaviour->*hook)(); });
    }
}

}  // namespace Varkel
