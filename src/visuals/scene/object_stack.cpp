/*
 * Moves added bodies into numbered slots, with one timed action per body that carries the item's
 * index as its data. AddObject records the body's starting state and enables the stack; each
 * physics step then advances the actions, which call UpdateProgress and finally EndAnim. Both
 * callbacks look the item up by index and ignore one beyond the current count.
 */
#include "visuals/scene/object_stack.h"

#include <vector>

#include "core/geometry/physics_extensions.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace Varkel::Kelvast {

VARKEL_FIELDS(ObjectStack, itemSpace, rowCount, collectAnimTime, objectRotation);

namespace {

/// The height of an equilateral triangle of side 1: rows of a staggered packing lie this far apart.
constexpr float kRowSpacing = 0.8660254f;

/// Boxed indexes that every stack of a run shares.
struct IndexBoxes {
    std::vector<std::any> boxes;
};

}  // namespace

// Entry k holds the number k: asking an empty cache for 3 adds 0 to 3. A negative id adds nothing
// and makes `at` throw.
const std::any& ObjectStack::ToObjectNonAlloc(int id) {
    std::vector<std::any>& boxes = Engine::Get<IndexBoxes>().boxes;
    while (std::ssize(boxes) <= id) boxes.emplace_back(static_cast<int>(boxes.size()));
    return boxes.at(static_cast<size_t>(id));
}

Vector3 ObjectStack::GetPosition(int index) const {
    const int row = index / rowCount;
    const int column = index % rowCount;
    // With 10 a row and a space of 0.7, index 13 is row 1, column 3: y is 2.1 + 0.35 = 2.45 and z
    // about 0.606. Half a space sideways and one row up is again 0.7 away.
    const float shift = row % 2 == 1 ? itemSpace * 0.5f : 0;
    return {0, itemSpace * static_cast<float>(column) + shift, itemSpace * kRowSpacing * static_cast<float>(row)};
}

void ObjectStack::AddObject(Rigidbody& body) {
    // The count before the add is the index that the new item will get.
    const int id = _items.Count();
    const ActionManager::Action action = _actionManager.DoTimedAction(
        collectAnimTime, [this](const ActionManager::UpdateParams& params) { UpdateProgress(params); },
        [this](const std::any& data, bool completed) { EndAnim(data, completed); }, ToObjectNonAlloc(id));
    _items.Add({body, body.WorldCenterOfMass(), body.Velocity(), body.Rotation(), action});
    body.SetKinematic(true);
    SetEnabled(true);
}

void ObjectStack::Clear() {
    // Emptied before the stop, so an end reported for a stopped move finds no item and parents
    // nothing.
    _items.SetCount(0);
    _actionManager.StopAllActions();
}

int ObjectStack::CollectedCount() const {
    for (int i = _items.Count() - 1; i >= 0; --i) {
        if (_items.array[i].action.IsFinished()) return i;
    }
    return 0;
}

void ObjectStack::OnPhysicsStep() {
    _actionManager.Update(Time::PhysicsDelta());
    // Checked after the update, so the step that ends the last move can also switch the stack off.
    if (_actionManager.TotalCount() == 0) SetEnabled(false);
}

void ObjectStack::UpdateProgress(const ActionManager::UpdateParams& params) {
    const int index = std::any_cast<int>(params.data);
    if (index >= _items.Count()) return;
    const Item& item = _items.array[index];
    const float progress = params.progress;
    const Transform& stack = GetTransform();
    // Worked out anew on every call, so the body still arrives if the stack moves meanwhile.
    const Vector3 target = stack.TransformPoint(GetPosition(index));
    const Quaternion goal = stack.Rotation() * Euler(objectRotation);
    // Where the body would be on its starting velocity alone. From 0 at speed 2, with a 0.5 second
    // move and target 3, half way gives 0.5 flown and 0.5 + 2.5 * 0.5 = 1.75.
    const Vector3 flown = item.startPos + item.startVelocity * (progress * collectAnimTime);
    PhysicsExtensions::MoveByCenterOfMass(*item.body, flown + (target - flown) * progress);
    item.body->MoveRotation(LerpUnclamped(item.startRotation, goal, progress));
}

void ObjectStack::EndAnim(const std::any& data, bool /*completed*/) {
    const int index = std::any_cast<int>(data);
    if (index >= _items.Count()) return;
    _items.array[index].body->GetTransform().SetParent(&GetTransform());
}

}  // namespace Varkel::Kelvast
