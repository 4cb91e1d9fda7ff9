#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/base/errors.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

class Object;

/// Names an object by its slot in the object table and by how often that slot has been used. The untyped `Ref`.
class ObjectId {
public:
    /// The object, alive or destroyed; null when the id is empty or the object has been collected.
    Object* Find() const {
        return _index < _slots.size() && _slots[_index].generation == _generation ? _slots[_index].object : nullptr;
    }

    /// The object while it is alive, else null.
    Object* Alive() const;

    /// Whether the id never named an object.
    bool IsEmpty() const { return _generation == 0; }

    /// Unique among all objects of the process. Fit for hashing; it differs between runs, so never order by it.
    uint64_t Bits() const { return uint64_t{_generation} << 32 | _index; }

    bool operator==(const ObjectId&) const = default;

protected:
    [[noreturn]] void FailMissing(const std::type_info& type) const;

private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    static std::vector<Slot> _slots;

    uint32_t _index = 0;
    uint32_t _generation = 0;
};

/// Base of everything a `Ref` can point at. An object is first alive, then destroyed (out of the game, but its memory
/// intact), and at last collected. Make one with `New`. Main thread only.
class Object : public Reflected {
    VARKEL_TYPE(Object, Reflected);

public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    ObjectId Id() const { return _id; }
    bool IsDestroyed() const { return _state == State::Destroyed; }

    /// Destroys the object at the end of this frame. Until then it is alive in every way.
    void Destroy();

    /// Destroys the object now. Its memory stays readable until the next collection, so it may call this on itself.
    void DestroyImmediate();

    /// Ties `other` (a mesh or a material made at run time, say) to this object: they are destroyed together.
    void Own(Object& other);

    /// Hands an object to the table, which frees it at the first collection after its destruction.
    static Object& Adopt(std::unique_ptr<Object> object);

protected:
    /// Takes the object out of the game. Runs once, while `Ref`s to it still test true.
    virtual void Dispose() {}

    /// True from the moment destruction begins.
    bool IsDying() const { return _state != State::Alive; }

private:
    friend class Engine;

    enum class State : uint8_t { Alive, Disposing, Destroyed };

    static void DestroyDoomed();
    static void DestroyAll();
    static void Collect();

    ObjectId _id;
    State _state = State::Alive;
    std::vector<ObjectId> _owned;
};

inline Object* ObjectId::Alive() const {
    Object* object = Find();
    return object && !object->IsDestroyed() ? object : nullptr;
}

/// Makes an object that lives until it is destroyed and collected, or the engine ends.
template <std::derived_from<Object> T, class... Args>
T& New(Args&&... args) {
    return static_cast<T&>(Object::Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

/// Makes an object of a type known only at run time. Throws when that is abstract or no `Object`.
Object& NewObjectOf(const TypeInfo& type);

/// Makes an object that is destroyed together with `owner`.
template <std::derived_from<Object> T, class... Args>
T& NewOwned(Object& owner, Args&&... args) {
    T& object = New<T>(std::forward<Args>(args)...);
    owner.Own(object);
    return object;
}

/// A checked handle to an object, or to an interface that an object implements.
/// It tests false once the object is destroyed, dereferences until it is collected, and then throws.
template <class T>
class Ref : public ObjectId {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : ObjectId(object ? IdOf(*object) : ObjectId()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : ObjectId(other) {}

    /// The object while it is alive, else null.
    T* Get() const { return Cast(Alive()); }

    explicit operator bool() const { return Alive() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        Object* object = Find();
        if (!object) FailMissing(typeid(T));
        return Cast(object);
    }

    /// The live object as another type, or null when it is not one.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Alive());
    }

    /// Identity: a handle to a destroyed object still equals that object. Test a handle itself to ask if it is alive.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Bits() == other.Bits();
    }
    bool operator==(const T* object) const { return Cast(Find()) == object; }
    bool operator==(std::nullptr_t) const = delete;

private:
    static ObjectId IdOf(T& object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object&>(object).Id();
        } else {
            return dynamic_cast<const Object&>(object).Id();
        }
    }

    static T* Cast(Object* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
};

}  // namespace Varkel

template <class T>
struct std::hash<Varkel::Ref<T>> {
    size_t operator()(const Varkel::Ref<T>& ref) const noexcept { return ref.Bits(); }
};
