/*
 * Turns the union-find of one pass into islands of bodies with their manifolds and hands each
 * awake one to a callback. The steps of `Find` depend on their order: the sorted elements give the
 * runs by which sleep is decided, sleep decides which manifolds are gathered, and gathering may
 * still wake bodies that the last step checks. Elements and manifolds are both sorted by island
 * number, so one walk pairs them up.
 */
#include "platform/physics3d/bullet/island_finder.h"

namespace Varkel::Bullet {
namespace {

/// A manifold is solved in the island of its first body, or of its second where the first stands in none.
int IslandOf(const btPersistentManifold& manifold) {
    const int island = manifold.getBody0()->getIslandTag();
    return island >= 0 ? island : manifold.getBody1()->getIslandTag();
}

}  // namespace

void IslandFinder::Find(btCollisionWorld& world, btSimulationIslandManager& manager, btDispatcher& dispatcher,
                        btSimulationIslandManager::IslandCallback& callback) {
    if (!manager.getSplitIslands() || world.getDispatchInfo().m_deterministicOverlappingPairs) {
        // Orders that this does not reproduce.
        manager.buildAndProcessIslands(&dispatcher, &world, &callback);
        return;
    }
    SortElements(manager.getUnionFind());
    UpdateSleep(world);
    GatherManifolds(dispatcher);
    HandOut(world, callback);
}

void IslandFinder::SortElements(btUnionFind& islands) {
    const int count = islands.getNumElements();
    _unsorted.resize(size_t(count));
    _islands.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        // All roots are looked up before anything is written back: `find` follows parents by
        // position, and reordering the elements first would lead it astray. Roots 0, 1, 0 come out
        // as 0, 0, 1, each still with its object's index in `m_sz`.
        _islands[size_t(i)] = islands.find(i);
        _unsorted[size_t(i)] = {_islands[size_t(i)], islands.getElement(i).m_sz};
    }
    const std::span<const int> order = _elementSort.Order(_islands);
    _elements.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        _elements[size_t(i)] = _unsorted[size_t(order[size_t(i)])];
        islands.getElement(i) = _elements[size_t(i)];  // Sorted, as Bullet leaves it.
    }
}

size_t IslandFinder::EndOfIsland(size_t start) const {
    // At least one past `start`, so callers always move on; `start` itself must be a valid index.
    // With islands 3, 3, 3, 5, the run from 0 ends at 3.
    size_t end = start + 1;
    while (end < _elements.size() && _elements[end].m_id == _elements[start].m_id) ++end;
    return end;
}

void IslandFinder::UpdateSleep(btCollisionWorld& world) const {
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (size_t start = 0, end; start < _elements.size(); start = end) {
        const int island = _elements[start].m_id;
        end = EndOfIsland(start);
        bool asleep = true;
        for (size_t element = start; element < end && asleep; ++element) {
            const btCollisionObject& body = *objects[_elements[element].m_sz];
            const int state = body.getActivationState();
            // Only an active body, or one that may not be deactivated, keeps its island up; one
            // that merely wants to sleep does not, so an island falls asleep as a whole.
            asleep = body.getIslandTag() != island || (state != ACTIVE_TAG && state != DISABLE_DEACTIVATION);
        }
        for (size_t element = start; element < end; ++element) {
            btCollisionObject& body = *objects[_elements[element].m_sz];
            if (body.getIslandTag() != island) continue;
            if (asleep) {
                // Bullet's `setActivationState` leaves `DISABLE_SIMULATION` alone, so bodies that
                // `Simulation::StepGroups` has parked stay parked.
                body.setActivationState(ISLAND_SLEEPING);
            } else if (body.getActivationState() == ISLAND_SLEEPING) {
                // This state counts as active, so the body moves again with its island, yet does
                // not hold the island awake in the check above.
                body.setActivationState(WANTS_DEACTIVATION);
                body.setDeactivationTime(0);
            }
        }
    }
}

void IslandFinder::GatherManifolds(btDispatcher& dispatcher) {
    _gathered.clear();
    _islands.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING) continue;
        // A kinematic body merges no islands, but wakes what it touches.
        if (a->isKinematicObject() && a->getActivationState() != ISLAND_SLEEPING && a->hasContactResponse()) {
            b->activate();
        }
        if (b->isKinematicObject() && b->getActivationState() != ISLAND_SLEEPING && b->hasContactResponse()) {
            a->activate();
        }
        // Asked after the waking above, so a kinematic body wakes even a body whose contact is
        // then left out.
        if (!dispatcher.needsResponse(a, b)) continue;
        _gathered.push_back(manifold);
        _islands.push_back(IslandOf(*manifold));
    }
    _manifoldSort.Sort(std::span<btPersistentManifold* const>(_gathered), std::span<const int>(_islands), _manifolds,
                       _manifoldIslands);
}

void IslandFinder::HandOut(btCollisionWorld& world, btSimulationIslandManager::IslandCallback& callback) {
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    // The manifolds are taken in island order from the first on, as long as the first left belongs to the island at
    // hand: one of an island that comes before all others holds up the rest, as it does in Bullet.
    size_t firstManifold = 0;
    for (size_t start = 0, end; start < _elements.size(); start = end) {
        const int island = _elements[start].m_id;
        end = EndOfIsland(start);
        _bodies.clear();
        bool awake = false;
        for (size_t element = start; element < end; ++element) {
            btCollisionObject* body = objects[_elements[element].m_sz];
            _bodies.push_back(body);
            // One active body is enough for the whole island to be handed out.
            awake |= body->isActive();
        }
        size_t endManifold = firstManifold;
        while (endManifold < _manifolds.size() && _manifoldIslands[endManifold] == island) ++endManifold;
        const int manifolds = int(endManifold - firstManifold);
        if (awake) {
            callback.processIsland(_bodies.data(), int(_bodies.size()),
                                   manifolds ? &_manifolds[firstManifold] : nullptr, manifolds, island);
        }
        // Moves on past a sleeping island's manifolds too, or they would block every later island.
        // With manifolds of islands 0, 0, 2, island 1 gets none and island 2 the third.
        firstManifold = endManifold;
    }
}

}  // namespace Varkel::Bullet
