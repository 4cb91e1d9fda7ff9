/*
 * Creates, destroys and frees objects in separate steps. The constructor takes a slot in the table
 * that `ObjectId` looks up, `Destroy` only queues the id, and `DestroyImmediate` ends the object
 * along with what it owns. `Collect` then frees adopted objects that are destroyed, and the
 * destructor gives the slot back for reuse.
 */
#include "platform/base/object.h"

#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

std::vector<uint32_t> freeSlots;
std::vector<std::unique_ptr<Object>> adopted;  // In order of creation.
std::vector<ObjectId> doomed;

}  // namespace

VARKEL_FIELDS(Object);

std::vector<ObjectId::Slot> ObjectId::_slots;

void ObjectId::FailMissing(const std::type_info& type) const {
    throw NullReferenceError(IsEmpty() ? "An empty reference to " + FullTypeName(type) + " was used."
                                       : "A reference to a collected " + FullTypeName(type) + " was used.");
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(ObjectId::_slots.size()));
        ObjectId::_slots.emplace_back();
    }
    _id._index = freeSlots.back();
    freeSlots.pop_back();

    ObjectId::Slot& slot = ObjectId::_slots[_id._index];
    slot.object = this;
    _id._generation = slot.generation;
}

Object::~Object() {
    // The raised generation makes old ids miss: once the object with index 0 and generation 1 is
    // freed, the slot holds generation 2 and `Find` on the old id gives null.
    ObjectId::_slots[_id._index] = {nullptr, _id._generation + 1};
    freeSlots.push_back(_id._index);
}

void Object::Destroy() {
    if (!IsDying()) doomed.push_back(_id);
}

void Object::DestroyImmediate() {
    if (IsDying()) return;
    _state = State::Disposing;
    Dispose();
    _state = State::Destroyed;
    // Emptied after `Dispose`, so that objects it passes to `Own` are destroyed too. Two objects
    // that own each other stop at the `IsDying` check.
    for (const ObjectId id : std::exchange(_owned, {})) {
        if (Object* object = id.Alive()) object->DestroyImmediate();
    }
}

void Object::Own(Object& other) {
    if (IsDestroyed()) return other.DestroyImmediate();
    // Dead ids are swept only when the vector is full, which spares a pass on each call.
    if (_owned.size() == _owned.capacity()) std::erase_if(_owned, [](ObjectId id) { return !id.Alive(); });
    _owned.push_back(other.Id());
}

Object& Object::Adopt(std::unique_ptr<Object> object) {
    return *adopted.emplace_back(std::move(object));
}

Object& NewObjectOf(const TypeInfo& type) {
    if (!type.createReflected || !type.Is(Object::StaticType()))
        throw ArgumentError("Cannot create a " + type.fullName + ".");
    return Object::Adopt(std::unique_ptr<Object>(static_cast<Object*>(type.createReflected().release())));
}

void Object::DestroyDoomed() {
    // Destruction may doom more objects, which go in the same sweep.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // An id queued twice is no longer alive the second time and is skipped.
        if (Object* object = doomed[i].Alive()) object->DestroyImmediate();
    }
    doomed.clear();
}

void Object::DestroyAll() {
    // The size is read anew each round, so objects adopted during a `Dispose` are destroyed as
    // well.
    for (size_t i = 0; i < adopted.size(); ++i) adopted[i]->DestroyImmediate();
    doomed.clear();
}

void Object::Collect() {
    std::vector<std::unique_ptr<Object>> garbage;
    for (std::unique_ptr<Object>& object : adopted) {
        // Moved out first, so that no destructor runs while `adopted` is being walked; the newest
        // object is then freed first.
        if (object->IsDestroyed()) garbage.push_back(std::move(object));
    }
    std::erase(adopted, nullptr);
    while (!garbage.empty()) garbage.pop_back();
}

}  // namespace Varkel
