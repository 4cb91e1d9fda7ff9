#pragma once

#include <any>

#include "core/containers/exposed_list.h"
#include "core/scheduling/action_manager.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kelvast {

/// Gathers bodies into a staggered stack: each one flies on from where it was, on its own momentum, into its slot,
/// turning into the stack's rotation, and is then put under the stack. The moves run on a scheduler of its own,
/// ticked each physics step, and the stack switches itself off once no move is left.
class ObjectStack : public Behaviour {
    VARKEL_TYPE(ObjectStack, Behaviour);

public:
    struct Item {
        Ref<Rigidbody> body;
        /// The world centre of mass when it was added.
        Vector3 startPos = kZero;
        Vector3 startVelocity = kZero;
        Quaternion startRotation = kIdentity;
        ActionManager::Action action;
    };

    /// Between neighbouring slots.
    float itemSpace = 0.7f;
    /// Slots a row; more than 0.
    int rowCount = 10;
    /// Seconds of a body's move.
    float collectAnimTime = 0.5f;
    /// Euler degrees of the bodies' rotation in the stack.
    Vector3 objectRotation = kZero;

    /// Starts moving the body into the next slot; it becomes kinematic for good.
    void AddObject(Rigidbody& body);
    /// Forgets every item and stops the moves; bodies on the way stay where they are.
    void Clear();

    /// The slot of an index in the stack's own space: rows in the y-z plane, every odd row shifted half a space.
    Vector3 GetPosition(int index) const;
    int ItemCount() const { return _items.Count(); }
    /// From the newest item back, the index of the first one that has arrived; 0 when none has.
    int CollectedCount() const;
    const ExposedList<Item>& Items() const { return _items; }

    /// The same boxed index for every stack; the cache grows as far as `id`.
    static const std::any& ToObjectNonAlloc(int id);

private:
    void OnPhysicsStep() override;
    void UpdateProgress(const ActionManager::UpdateParams& params);
    void EndAnim(const std::any& data, bool completed);

    ExposedList<Item> _items;
    ActionManager _actionManager;
};

}  // namespace Varkel::Kelvast
