#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics3d/bullet/island_sort.h"

namespace Varkel::Bullet {

/// Walks the islands of a pass as Bullet's island manager does: the same islands in the same order, each with the
/// same bodies and manifolds in the same order, and the same bodies put to sleep or woken. Bullet sorts the manifolds
/// with a sort that is not stable, whose order the solver's result depends on, and looks up both bodies of each
/// manifold at every comparison; this sorts the island numbers, looked up once.
class IslandFinder {
public:
    /// Hands each awake island to `callback`, after the world has united the bodies in `manager`'s union-find, which
    /// this uses up.
    void Find(btCollisionWorld& world, btSimulationIslandManager& manager, btDispatcher& dispatcher,
              btSimulationIslandManager::IslandCallback& callback);

private:
    /// Orders the elements by island, as Bullet does, with each island's root in place of its parent.
    void SortElements(btUnionFind& islands);
    /// Puts to sleep the islands where no body is awake or kept awake, and wakes the rest of each other island.
    void UpdateSleep(btCollisionWorld& world) const;
    /// The manifolds that the islands solve, by island; wakes what touches a moving kinematic body.
    void GatherManifolds(btDispatcher& dispatcher);
    void HandOut(btCollisionWorld& world, btSimulationIslandManager::IslandCallback& callback);
    /// Where the run of elements of the island that starts at `start` ends.
    size_t EndOfIsland(size_t start) const;

    IslandSort _elementSort, _manifoldSort;
    /// The union-find's elements, sorted: the island and the index in the world of each non-static object.
    std::vector<btElement> _elements;
    std::vector<btElement> _unsorted;
    /// Scratch: the island of each element, or of each manifold gathered.
    std::vector<int> _islands;
    std::vector<btPersistentManifold*> _gathered;
    /// The manifolds that the islands solve, by island, and the island of each.
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<int> _manifoldIslands;
    std::vector<btCollisionObject*> _bodies;
};

}  // namespace Varkel::Bullet
