#pragma once

#include <any>
#include <string>
#include <variant>

#include "platform/base/object.h"
#include "platform/math/math.h"

namespace Varkel {

/// A value whose kind is known only at run time: what logic links carry and a level's extras hold.
/// Reading it as another kind than it has throws `InvalidCastError`; nothing is converted.
class Value {
public:
    enum class Kind { None, Bool, Float, Int, String, Vector, Color, Object, Boxed };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto value) : _value(value) {}
    Value(float value) : _value(value) {}
    Value(int value) : _value(value) {}
    Value(std::string value) : _value(std::move(value)) {}
    Value(const char* value) : _value(std::string(value)) {}
    Value(const Vector3& value) : _value(value) {}
    Value(const Color& value) : _value(value) {}
    Value(const Object& object) : Value(object.Id()) {}
    Value(const Object* object) : Value(object ? object->Id() : ObjectId()) {}
    Value(const ObjectId& id) {
        if (!id.IsEmpty()) _value = id;
    }

    /// Holds a copy of anything else, such as a `std::shared_ptr` to a plain record.
    template <class T>
    static Value Box(T value) {
        Value boxed;
        boxed._value.emplace<std::any>(std::move(value));
        return boxed;
    }

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }

    bool AsBool() const { return Expect<Kind::Bool>(); }
    float AsFloat() const { return Expect<Kind::Float>(); }
    int AsInt() const { return Expect<Kind::Int>(); }
    const std::string& AsString() const { return Expect<Kind::String>(); }
    const Vector3& AsVector() const { return Expect<Kind::Vector>(); }
    const Color& AsColor() const { return Expect<Kind::Color>(); }

    /// The object as a `T`, a class or an interface; null when the value is anything else or the object is destroyed.
    template <class T>
    T* TryObject() const {
        const ObjectId* id = std::get_if<ObjectId>(&_value);
        return id ? dynamic_cast<T*>(id->Alive()) : nullptr;
    }

    /// Like `TryObject`, but only none and a destroyed object give null: anything else that is not a `T` throws.
    template <class T>
    T* AsObject() const {
        if (IsNone() || !Expect<Kind::Object>().Alive()) return nullptr;
        T* object = TryObject<T>();
        if (!object) FailCast(typeid(T));
        return object;
    }

    /// What `Box` was given, or null when that was not a `T`.
    template <class T>
    const T* TryUnbox() const {
        return std::any_cast<T>(std::get_if<std::any>(&_value));
    }

    template <class T>
    const T& Unbox() const {
        const T* value = TryUnbox<T>();
        if (!value) FailCast(typeid(T));
        return *value;
    }

    /// For people: numbers in their shortest form, an object by its type, none as the empty text.
    std::string ToString() const;

    /// Same kind and same content; objects by identity. Boxed values are never equal.
    bool operator==(const Value& other) const;

private:
    using Variant = std::variant<std::monostate, bool, float, int, std::string, Vector3, Color, ObjectId, std::any>;

    template <Kind kind, class T = std::variant_alternative_t<static_cast<size_t>(kind), Variant>>
    const T& Expect() const {
        if (GetKind() != kind) FailCast(typeid(T));
        return *std::get_if<T>(&_value);
    }

    [[noreturn]] void FailCast(const std::type_info& wanted) const;

    Variant _value;
};

}  // namespace Varkel
