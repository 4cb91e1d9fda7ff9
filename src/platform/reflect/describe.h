#pragma once

// Describing a type, in its .cpp:
//
//     VARKEL_FIELDS(Trapdoor, lid, openSeconds);
//
// or, where there is more to say than the stored fields:
//
//     VARKEL_DESCRIBE(Trapdoor) {
//         VARKEL_STORE(lid, openSeconds);
//         VARKEL_METHODS(Open, Close);                         // For animation events and callback lists.
//         type.Field("speed", &Self::speed).isPublic = false;  // See FieldInfo.
//     }
//
// A class template has no .cpp: it defines `static void Describe(TypeBuilder<ThatClass>& type)` inline instead.
//
// A field may be a number, a bool, a std::string, an enum class, a maths type, a `Value`, a `Ref`, another described
// record, or a std::vector, std::array, `OrderedMap`, std::optional, std::shared_ptr or std::unique_ptr of those.

#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/base/value.h"
#include "platform/reflect/type_info.h"

namespace Varkel {

struct AnimationCurve;
struct ColorGradient;
struct GradientAlphaKey;
struct GradientColorKey;
struct Keyframe;

/// The description of `T`.
template <class T>
const TypeInfo& TypeOf();

/// A bool with an address, for lists: the elements of a `std::vector<bool>` have none.
struct Bool {
    Bool(bool value = false) : value(value) {}
    operator bool() const { return value; }

    bool value;
};

/// Selects the overload of `DescribeType` for a type that cannot describe itself.
template <class T>
struct TypeTag {};

const TypeInfo& DescribeType(TypeTag<bool>);
const TypeInfo& DescribeType(TypeTag<Bool>);
const TypeInfo& DescribeType(TypeTag<uint8_t>);
const TypeInfo& DescribeType(TypeTag<int16_t>);
const TypeInfo& DescribeType(TypeTag<uint16_t>);
const TypeInfo& DescribeType(TypeTag<int32_t>);
const TypeInfo& DescribeType(TypeTag<uint32_t>);
const TypeInfo& DescribeType(TypeTag<int64_t>);
const TypeInfo& DescribeType(TypeTag<uint64_t>);
const TypeInfo& DescribeType(TypeTag<float>);
const TypeInfo& DescribeType(TypeTag<double>);
const TypeInfo& DescribeType(TypeTag<std::string>);
const TypeInfo& DescribeType(TypeTag<Value>);
const TypeInfo& DescribeType(TypeTag<Json>);
const TypeInfo& DescribeType(TypeTag<Vector2>);
const TypeInfo& DescribeType(TypeTag<Vector3>);
const TypeInfo& DescribeType(TypeTag<Vector4>);
const TypeInfo& DescribeType(TypeTag<Vector2Int>);
const TypeInfo& DescribeType(TypeTag<Vector3Int>);
const TypeInfo& DescribeType(TypeTag<Quaternion>);
const TypeInfo& DescribeType(TypeTag<Matrix4>);
const TypeInfo& DescribeType(TypeTag<Color>);
const TypeInfo& DescribeType(TypeTag<Color32>);
const TypeInfo& DescribeType(TypeTag<Pose>);
const TypeInfo& DescribeType(TypeTag<Rect>);
const TypeInfo& DescribeType(TypeTag<Bounds>);
const TypeInfo& DescribeType(TypeTag<Keyframe>);
const TypeInfo& DescribeType(TypeTag<AnimationCurve>);
const TypeInfo& DescribeType(TypeTag<GradientColorKey>);
const TypeInfo& DescribeType(TypeTag<GradientAlphaKey>);
const TypeInfo& DescribeType(TypeTag<ColorGradient>);

namespace Detail {

bool Register(const std::type_info& type, TypeGetter get);
TypeInfo& NewType(TypeKind kind, const std::type_info& identity);
TypeInfo& NewReferenceType(const std::type_info& identity);
void Inherit(TypeInfo& type, const TypeInfo& base, std::ptrdiff_t offset);
FieldInfo& AddField(TypeInfo& type, std::string_view name, TypeGetter fieldType, std::ptrdiff_t offset);
void AddEnumerators(TypeInfo& type, std::string_view signature);
std::string EnumName(const TypeInfo& type, int32_t value);
[[noreturn]] void FailToCreate(const TypeInfo& type, const TypeInfo& declared);

/// A pointer to a data member is its offset in the C++ ABI of every platform we build for.
template <class T, class Member>
std::ptrdiff_t OffsetOf(Member T::*member) {
    return std::bit_cast<std::ptrdiff_t>(member);
}

template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

/// Begins a description with the operations that every kind of type shares.
template <class T>
TypeInfo& NewType(TypeKind kind) {
    TypeInfo& type = NewType(kind, typeid(T));
    if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Object, T>) {
        type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        type.reset = [](void* value) {
            std::destroy_at(&As<T>(value));
            std::construct_at(&As<T>(value));
        };
    }
    return type;
}

/// For a type that holds no references, so that cloning it is copying it.
template <class T>
TypeInfo& NewPlainType(TypeKind kind) {
    TypeInfo& type = NewType<T>(kind);
    type.assign = [](void* to, const void* from) { As<T>(to) = *static_cast<const T*>(from); };
    return type;
}

template <class T>
T ArgumentFrom(const Value& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.AsBool();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        const float number = value.GetKind() == Value::Kind::Int ? static_cast<float>(value.AsInt()) : value.AsFloat();
        if constexpr (std::is_floating_point_v<T>)
            return number;
        else
            return static_cast<T>(value.GetKind() == Value::Kind::Int ? value.AsInt() : ToInt(number));
    } else if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else {
        return value.AsString();
    }
}

}  // namespace Detail

/// What a type's `Describe` lists its members with.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    /// Adds a stored field. `name` must be a literal.
    template <class Member, class Owner>
    FieldInfo& Field(std::string_view name, Member Owner::*member) {
        return Detail::AddField(info, name, &TypeOf<Member>, Detail::OffsetOf<T, Member>(member));
    }

    /// Lets content call a method that takes nothing, or one number, bool, text or `Value`.
    template <class Result, class Owner, class... Parameter>
    void Method(std::string_view name, Result (Owner::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        info.methods.push_back({name, [method](Reflected& self, [[maybe_unused]] const Value& argument) {
                                    (static_cast<T&>(self).*
                                     method)(Detail::ArgumentFrom<std::remove_cvref_t<Parameter>>(argument)...);
                                }});
    }

    /// Takes over the fields of a described base. The macros do this by themselves.
    template <class Base>
    void Inherit() {
        const auto start = std::bit_cast<char Base::*>(std::ptrdiff_t{0});
        Detail::Inherit(info, TypeOf<Base>(), Detail::OffsetOf<T, char>(start));
    }

    TypeInfo& info;
};

namespace Detail {

template <class T>
concept Declared = std::is_same_v<typename T::Self, T>;

template <class T>
const TypeInfo& BuildRecord() {
    TypeInfo& info = NewType<T>(TypeKind::Record);
    if constexpr (std::is_base_of_v<Reflected, T> && std::is_default_constructible_v<T>) {
        info.createReflected = []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); };
    }
    if constexpr (requires { &T::ReadContent; }) {
        info.readContent = [](void* value, const Json& json, ContentReader& reader) {
            As<T>(value).ReadContent(json, reader);
        };
    }
    if constexpr (requires { &T::OnBeforeSerialize; })
        info.beforeWrite = [](void* value) { As<T>(value).OnBeforeSerialize(); };
    if constexpr (requires { &T::OnAfterDeserialize; })
        info.afterRead = [](void* value) { As<T>(value).OnAfterDeserialize(); };

    TypeBuilder<T> builder(info);
    if constexpr (Declared<T>) {
        using Base = typename T::Super;
        if constexpr (!std::is_void_v<Base> && !std::is_same_v<Base, Reflected>) builder.template Inherit<Base>();
    }
    T::Describe(builder);
    return info;
}

/// The values whose names are looked for: -8 to 119, then the powers of two from 128 up.
constexpr size_t kEnumProbes = 152;
constexpr int32_t EnumProbe(size_t index) {
    return index < 128 ? static_cast<int32_t>(index) - 8 : 1 << (index - 121);
}

template <auto... values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <class T, size_t... index>
const TypeInfo& BuildEnum(std::index_sequence<index...>) {
    static_assert(sizeof(T) == sizeof(int32_t) && !std::is_convertible_v<T, int>, "Use a plain enum class.");
    TypeInfo& type = NewPlainType<T>(TypeKind::Enum);
    AddEnumerators(type, Signature<static_cast<T>(EnumProbe(index))...>());
    return type;
}

template <class List>
const TypeInfo& BuildList() {
    using Element = typename List::value_type;
    static_assert(!std::is_same_v<List, std::vector<bool>>, "Use std::vector<Bool>.");
    TypeInfo& type = NewType<List>(TypeKind::List);
    type.element = &TypeOf<Element>;
    type.list.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.list.at = [](void* list, size_t index) -> void* { return &As<List>(list).at(index); };
    type.list.resize = []([[maybe_unused]] void* list, [[maybe_unused]] size_t size) {
        if constexpr (requires(List l) { l.resize(0); }) As<List>(list).resize(size);
    };
    return type;
}

template <class Holder, class T>
const TypeInfo& BuildNullable() {
    TypeInfo& type = NewType<Holder>(TypeKind::Nullable);
    type.element = &TypeOf<T>;
    type.nullable.getDeclared = [](void* holder) -> void* {
        return As<Holder>(holder) ? &*As<Holder>(holder) : nullptr;
    };
    type.nullable.get = [](void* holder) -> Instance {
        if (!As<Holder>(holder)) return {&TypeOf<T>(), nullptr};
        if constexpr (std::is_base_of_v<Reflected, T>)
            return As<Holder>(holder)->Reflect();
        else
            return {&TypeOf<T>(), &*As<Holder>(holder)};
    };
    type.nullable.emplace = [](void* holder, const TypeInfo& wanted) -> Instance {
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            return {&TypeOf<T>(), &As<Holder>(holder).emplace(T())};
        } else if constexpr (std::is_base_of_v<Reflected, T>) {
            if (!wanted.createReflected || !wanted.Is(TypeOf<T>())) FailToCreate(wanted, TypeOf<T>());
            As<Holder>(holder).reset(static_cast<T*>(wanted.createReflected().release()));
            return As<Holder>(holder)->Reflect();
        } else {
            if (&wanted != &TypeOf<T>()) FailToCreate(wanted, TypeOf<T>());
            return {&wanted, &*(As<Holder>(holder) = std::make_unique<T>())};
        }
    };
    return type;
}

}  // namespace Detail

template <class T>
const TypeInfo& DescribeType(TypeTag<std::vector<T>>) {
    return Detail::BuildList<std::vector<T>>();
}

template <class T, size_t size>
const TypeInfo& DescribeType(TypeTag<std::array<T, size>>) {
    return Detail::BuildList<std::array<T, size>>();
}

template <class T>
const TypeInfo& DescribeType(TypeTag<std::optional<T>>) {
    return Detail::BuildNullable<std::optional<T>, T>();
}

template <class T>
const TypeInfo& DescribeType(TypeTag<std::shared_ptr<T>>) {
    return Detail::BuildNullable<std::shared_ptr<T>, T>();
}

template <class T>
const TypeInfo& DescribeType(TypeTag<std::unique_ptr<T>>) {
    return Detail::BuildNullable<std::unique_ptr<T>, T>();
}

template <class K, class V, class Hash>
const TypeInfo& DescribeType(TypeTag<OrderedMap<K, V, Hash>>) {
    using Map = OrderedMap<K, V, Hash>;
    using Detail::As;
    TypeInfo& type = Detail::NewType<Map>(TypeKind::Map);
    type.key = &TypeOf<K>;
    type.element = &TypeOf<V>;
    type.map.size = [](const void* map) -> size_t { return static_cast<const Map*>(map)->Count(); };
    type.map.clear = [](void* map) { As<Map>(map).Clear(); };
    type.map.keyAt = [](void* map, size_t index) -> void* { return &As<Map>(map).EntryAt(index).first; };
    type.map.valueAt = [](void* map, size_t index) -> void* { return &As<Map>(map).EntryAt(index).second; };
    type.map.add = [](void* map, const void* key) -> void* {
        return &As<Map>(map).Add(*static_cast<const K*>(key), V());
    };
    return type;
}

/// `T` must be complete here: the .cpp that lists a `Ref<T>` includes the header of `T`.
template <class T>
const TypeInfo& DescribeType(TypeTag<Ref<T>>) {
    TypeInfo& type = Detail::NewReferenceType(typeid(Ref<T>));
    type.element = &TypeOf<T>;
    type.accepts = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
    return type;
}

template <class T>
const TypeInfo& TypeOf() {
    if constexpr (Detail::Declared<T>) {
        return T::StaticType();
    } else {
        static const TypeInfo& type = []() -> const TypeInfo& {
            if constexpr (std::is_enum_v<T>) {
                return Detail::BuildEnum<T>(std::make_index_sequence<Detail::kEnumProbes>());
            } else if constexpr (requires { DescribeType(TypeTag<T>()); }) {
                return DescribeType(TypeTag<T>());
            } else if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
                return Detail::BuildRecord<T>();
            } else {
                static_assert(std::is_polymorphic_v<T>, "This type has no description: declare it with VARKEL_RECORD.");
                return Detail::NewType(TypeKind::Opaque, typeid(T));
            }
        }();
        return type;
    }
}

/// The name of an enumerator, or its number when it has none.
template <class T>
requires std::is_enum_v<T> std::string EnumName(T value) {
    return Detail::EnumName(TypeOf<T>(), static_cast<int32_t>(value));
}

}  // namespace Varkel

/// Begins the description of a type; a body follows, in which `type` is its `TypeBuilder`.
#define VARKEL_DESCRIBE(Type)                                                          \
    const ::Varkel::TypeInfo& Type::StaticType() {                                     \
        static const ::Varkel::TypeInfo& type = ::Varkel::Detail::BuildRecord<Type>(); \
        return type;                                                                   \
    }                                                                                  \
    [[maybe_unused]] static const bool VARKEL_JOIN(registered, __COUNTER__) =          \
        ::Varkel::Detail::Register(typeid(Type), &Type::StaticType);                   \
    void Type::Describe([[maybe_unused]] ::Varkel::TypeBuilder<Type>& type)

/// The whole description of a type that only has stored fields.
#define VARKEL_FIELDS(Type, ...)   \
    VARKEL_DESCRIBE(Type) {        \
        VARKEL_STORE(__VA_ARGS__); \
    }                              \
    static_assert(true)

/// Inside a description: lists stored fields, and methods that content may call.
#define VARKEL_STORE(...) VARKEL_FOR_EACH(VARKEL_STORE_ONE, __VA_ARGS__) static_assert(true)
#define VARKEL_METHODS(...) VARKEL_FOR_EACH(VARKEL_METHOD_ONE, __VA_ARGS__) static_assert(true)

// clang-format off
#define VARKEL_STORE_ONE(field) type.Field(#field, &Self::field);
#define VARKEL_METHOD_ONE(method) type.Method(#method, &Self::method);
#define VARKEL_JOIN(a, b) VARKEL_JOIN_NOW(a, b)
#define VARKEL_JOIN_NOW(a, b) a##b
#define VARKEL_FOR_EACH(macro, ...) __VA_OPT__(VARKEL_RESCAN_64(VARKEL_FOR_FIRST(macro, __VA_ARGS__)))
#define VARKEL_FOR_FIRST(macro, first, ...) macro(first) __VA_OPT__(VARKEL_FOR_REST VARKEL_PARENTHESES(macro, __VA_ARGS__))
#define VARKEL_FOR_REST() VARKEL_FOR_FIRST
#define VARKEL_PARENTHESES ()
#define VARKEL_RESCAN_64(...) VARKEL_RESCAN_16(VARKEL_RESCAN_16(VARKEL_RESCAN_16(VARKEL_RESCAN_16(__VA_ARGS__))))
#define VARKEL_RESCAN_16(...) VARKEL_RESCAN_4(VARKEL_RESCAN_4(VARKEL_RESCAN_4(VARKEL_RESCAN_4(__VA_ARGS__))))
#define VARKEL_RESCAN_4(...) VARKEL_RESCAN(VARKEL_RESCAN(VARKEL_RESCAN(VARKEL_RESCAN(__VA_ARGS__))))
#define VARKEL_RESCAN(...) __VA_ARGS__
// clang-format on
