#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/reflect/reflected.h"

namespace Varkel {

class ContentReader;
class Json;
class Object;
class Value;

/// Types refer to each other through these, so that a type may contain itself and is built only when first needed.
using TypeGetter = const TypeInfo& (*)();

enum class TypeKind {
    Bool,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String,
    Enum,       ///< Held in an `int32_t`.
    Record,     ///< Has `fields`.
    List,       ///< Has `element` and `list`.
    Map,        ///< Has `key`, `element` and `map`.
    Nullable,   ///< `shared_ptr`, `unique_ptr` or `optional`: has `element` and `nullable`.
    ObjectRef,  ///< A `Ref<T>`, to be accessed as an `ObjectId`: has `element` and `accepts`.
    Opaque,     ///< An interface, or a value that only its own `readContent` and `assign` understand.
};

struct FieldInfo {
    std::string_view name;
    TypeGetter type = nullptr;
    const TypeInfo* declaringType = nullptr;
    std::ptrdiff_t offset = 0;
    /// Stored fields are loaded, cloned and saved. The others are listed only so that clips can animate them.
    bool isStored = true;
    /// False for names with a leading underscore, unless the description says otherwise. Decides the order in saves.
    bool isPublic = true;

    /// This field of the record at `record`.
    Instance Of(void* record) const { return {&type(), static_cast<std::byte*>(record) + offset}; }
};

/// A method that content may call by name, with at most one argument.
struct MethodInfo {
    std::string_view name;
    std::function<void(Reflected& self, const Value& argument)> call;
};

struct Enumerator {
    std::string name;
    int32_t value = 0;
};

/// The run-time description of a type: the one table behind loading, cloning, saving and creating by name.
/// Operations that a type does not have are null.
struct TypeInfo {
    TypeKind kind = TypeKind::Opaque;
    /// As in "PusherModule", and "Varkel.Kolvark.TableSaw.PusherModule".
    std::string name, fullName;
    const TypeInfo* base = nullptr;

    /// All fields, inherited ones first, each type's in the order it lists them.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<Enumerator> enumerators;
    TypeGetter element = nullptr;
    TypeGetter key = nullptr;
    /// False for the records that the tagged format writes as null: rects, bounds, masks, curves and gradients.
    bool isSerializable = true;
    /// For an asset that the game can do without: content that names a missing one logs an error and still loads.
    bool isDispensable = false;

    /// Makes a default value.
    std::shared_ptr<void> (*create)() = nullptr;
    /// Makes a default instance of a concrete class derived from `Reflected`.
    std::unique_ptr<Reflected> (*createReflected)() = nullptr;
    /// Gives a value its default again.
    void (*reset)(void* value) = nullptr;
    /// Copies a value whole. Present only where that is all there is to cloning it.
    void (*assign)(void* to, const void* from) = nullptr;

    /// The type's own `ReadContent(const Json&, ContentReader&)`, used in place of reading field by field.
    void (*readContent)(void* value, const Json& json, ContentReader& reader) = nullptr;
    /// The type's own `OnBeforeSerialize()`: its fields are about to be saved or cloned.
    void (*beforeWrite)(void* value) = nullptr;
    /// The type's own `OnAfterDeserialize()`: its fields have been loaded, read back or cloned.
    void (*afterRead)(void* value) = nullptr;

    /// Whether a reference of this type may point at `object`.
    bool (*accepts)(const Object* object) = nullptr;

    struct {
        size_t (*size)(const void* list) = nullptr;
        /// A list of fixed length ignores this.
        void (*resize)(void* list, size_t size) = nullptr;
        void* (*at)(void* list, size_t index) = nullptr;
    } list;

    struct {
        size_t (*size)(const void* map) = nullptr;
        void (*clear)(void* map) = nullptr;
        void* (*keyAt)(void* map, size_t index) = nullptr;
        void* (*valueAt)(void* map, size_t index) = nullptr;
        /// Adds a default value under a copy of `key` and returns it. Throws `DuplicateKeyError`.
        void* (*add)(void* map, const void* key) = nullptr;
    } map;

    struct {
        /// What is held, as its most derived type; a null address when empty.
        Instance (*get)(void* holder) = nullptr;
        /// What is held, as the `element` type; null when empty.
        void* (*getDeclared)(void* holder) = nullptr;
        /// Makes it hold a default `type`, which is `element` or derives from it. Throws for an abstract one.
        Instance (*emplace)(void* holder, const TypeInfo& type) = nullptr;
    } nullable;

    /// Whether this is `other` or derives from it.
    bool Is(const TypeInfo& other) const;

    /// The field called `name` or, failing that, `_name`; null without either.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const Enumerator* FindEnumerator(std::string_view name) const;

    /// The described type with this name, which may be qualified as far as needed to make it unique ("TableSaw",
    /// "Timer.Data"). Null without one; throws `ArgumentError` when several match.
    static const TypeInfo* Find(std::string_view name);

    /// Every described type derived from `base`, by full name.
    static std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base);
};

/// As in "Varkel.Kolvark.TableSaw".
std::string FullTypeName(const std::type_info& type);

}  // namespace Varkel
