#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/containers/array.h"
#include "core/containers/enumerator.h"

namespace Varkel {

/// Lends a few resources to numbered requirements, pass after pass; an id that stays required keeps its resource.
/// A pass is `AddRequirement` for each id, then a walk of `ConsumePairs` to its end.
template <class Resource, class Requirement>
class ConsistancyCache {
public:
    struct Pair {
        int id;
        Requirement requirement;
        Resource resource;
    };

    class Enumerator : public Enumerable<Enumerator> {
    public:
        explicit Enumerator(ConsistancyCache& cache) : _cache(&cache) {}

        bool MoveNext() {
            if (++_index < std::ssize(_cache->_requirements)) return true;
            _cache->_requirements.clear();
            return false;
        }

        Pair Current() const {
            CheckIndex(_index, static_cast<int>(_cache->_requirements.size()));
            const auto& [id, requirement] = _cache->_requirements[_index];
            Loan& loan = _cache->_loans[_cache->GetResource(id)];
            loan.used = true;
            return {id, requirement, loan.resource};
        }

    private:
        ConsistancyCache* _cache;
        int _index = -1;
    };

    ConsistancyCache() = default;
    explicit ConsistancyCache(std::vector<Resource> resources) {
        for (Resource& resource : resources) _loans.push_back({std::move(resource)});
    }

    void AddRequirement(int id, Requirement requirement) {
        if (IsRequired(id)) throw DuplicateKeyError("An item with the same key has already been added.");
        _requirements.emplace_back(id, std::move(requirement));
    }

    /// Takes back the resources of ids that are no longer required, and walks the requirements in order.
    Enumerator ConsumePairs() {
        for (Loan& loan : _loans) {
            loan.used = false;
            if (loan.holder && !IsRequired(*loan.holder)) loan.holder.reset();
        }
        return Enumerator(*this);
    }

    /// Whether the resource was handed out in the current or the last walk.
    bool IsResourceUsed(int index) const { return index >= 0 && index < std::ssize(_loans) && _loans[index].used; }

private:
    struct Loan {
        Resource resource;
        std::optional<int> holder;
        bool used = false;
    };

    bool IsRequired(int id) const {
        return std::ranges::any_of(_requirements, [id](const auto& entry) { return entry.first == id; });
    }

    /// The index of the resource that `id` holds; a new id takes the lowest that nobody holds.
    int GetResource(int id) {
        auto loan = std::ranges::find(_loans, id, &Loan::holder);
        if (loan == _loans.end()) loan = std::ranges::find(_loans, std::optional<int>(), &Loan::holder);
        const int index = static_cast<int>(loan - _loans.begin());
        CheckIndex(index, static_cast<int>(_loans.size()));
        loan->holder = id;
        return index;
    }

    std::vector<Loan> _loans;
    std::vector<std::pair<int, Requirement>> _requirements;
};

}  // namespace Varkel
