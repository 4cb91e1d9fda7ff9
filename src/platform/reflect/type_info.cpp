/*
 * Registers described types, finds them by name, and supplies the steps that fill in a `TypeInfo`.
 * Registration stores a getter, not a finished type, under the full dotted name and each shorter
 * ending of it, and `Find` calls the getter once a name has been matched. While a type is being
 * built, `NewType` comes first, then `Inherit` where there is a base, and then the type's own
 * fields, because lookups search the tables from the back.
 */
#include "platform/reflect/type_info.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <unordered_map>

#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

/// Filled before `main` starts and constant from then on.
struct Registry {
    std::map<std::string, TypeGetter> byFullName;
    std::unordered_multimap<std::string, TypeGetter> byAnyName;
};

// A local static is constructed on first use, so types that register during static initialisation
// find it ready, whichever source file is initialised first.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
}

/// Derived types come last in a table and hide what their bases call the same.
template <class Entry>
const Entry* FindLast(const std::vector<Entry>& entries, std::string_view name) {
    const auto found =
        std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) { return entry.name == name; });
    // The pointer leads into the type's own vector, so it holds only as long as that vector does
    // not grow.
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

bool TypeInfo::Is(const TypeInfo& other) const {
    return this == &other || (base && base->Is(other));
}

// The exact name is tried against the whole table, inherited fields included, before the
// underscore is added. An inherited `speed` therefore wins over a derived `_speed`.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const FieldInfo* field = FindLast(fields, name);
    return field ? field : FindLast(fields, "_" + std::string(name));
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindLast(methods, name);
}

const Enumerator* TypeInfo::FindEnumerator(std::string_view name) const {
    return FindLast(enumerators, name);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    // A type straight in the root namespace wins over nested ones that end alike.
    const Registry& registry = GetRegistry();
    const auto inRoot = registry.byFullName.find("Varkel." + std::string(name));
    if (inRoot != registry.byFullName.end()) return &inRoot->second();

    // A name that already begins with "Varkel." misses the lookup above, which prefixes it again,
    // and is matched here as a full name.
    const auto [first, last] = registry.byAnyName.equal_range(std::string(name));
    if (first == last) return nullptr;
    if (std::next(first) != last) {
        throw ArgumentError(fmt::format("\"{}\" could be {} or {}", name, first->second().fullName,
                                        std::next(first)->second().fullName));
    }
    return &first->second();
}

std::vector<const TypeInfo*> TypeInfo::DerivedFrom(const TypeInfo& base) {
    std::vector<const TypeInfo*> types;
    // The map is sorted by full name, which gives the result its order. `base` itself is left out,
    // though `Is` holds for it.
    for (const auto& [name, get] : GetRegistry().byFullName) {
        if (&get() != &base && get().Is(base)) types.push_back(&get());
    }
    return types;
}

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `std::free`. It returns null on
    // failure, and the raw name is then used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // This must precede the next replacement, which would break up the "::" it looks for.
    // "Varkel::(anonymous namespace)::Foo" becomes "Varkel.Foo".
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

namespace Detail {

// A type should register once: the map ignores a second entry, but the multimap keeps both, and
// `Find` would take them for two candidates.
bool Register(const std::type_info& type, TypeGetter get) {
    const std::string fullName = FullTypeName(type);
    Registry& registry = GetRegistry();
    registry.byFullName.emplace(fullName, get);
    registry.byAnyName.emplace(fullName, get);
    // "Varkel.Timer.Data" also goes in as "Timer.Data" and "Data". The increment skips the dot,
    // both for the substring and for the next search.
    for (size_t dot = 0; (dot = fullName.find('.', dot)) != fullName.npos;) {
        registry.byAnyName.emplace(fullName.substr(++dot), get);
    }
    return true;
}

TypeInfo& NewType(TypeKind kind, const std::type_info& identity) {
    // A deque leaves its elements in place as it grows, so the references returned here and the
    // `base` pointers between types stay valid.
    static std::deque<TypeInfo> types;
    TypeInfo& type = types.emplace_back();
    type.kind = kind;
    type.fullName = FullTypeName(identity);
    // Template arguments may contain dots, so they are cut off before the last dot is sought:
    // "Varkel.Pair<Varkel.Item>" gives "Pair". Without any dot, `npos + 1` is 0 and the whole name
    // is kept.
    const std::string_view plain = std::string_view(type.fullName).substr(0, type.fullName.find('<'));
    type.name = plain.substr(plain.rfind('.') + 1);
    return type;
}

TypeInfo& NewReferenceType(const std::type_info& identity) {
    TypeInfo& type = NewType(TypeKind::ObjectRef, identity);
    type.create = []() -> std::shared_ptr<void> { return std::make_shared<ObjectId>(); };
    type.reset = [](void* value) { As<ObjectId>(value) = {}; };
    return type;
}

// Call this before adding the type's own fields, since it replaces both tables. Base offsets count
// from the base part, so a field at 8 in a base that lies at 16 ends up at 24. `declaringType`
// still names the base.
void Inherit(TypeInfo& type, const TypeInfo& base, std::ptrdiff_t offset) {
    type.base = &base;
    type.methods = base.methods;
    type.fields = base.fields;
    for (FieldInfo& field : type.fields) field.offset += offset;
}

// The reference returned is good only until the next field is added, which may move the vector.
FieldInfo& AddField(TypeInfo& type, std::string_view name, TypeGetter fieldType, std::ptrdiff_t offset) {
    type.fields.push_back({name, fieldType, &type, offset, true, !name.starts_with('_')});
    return type.fields.back();
}

void AddEnumerators(TypeInfo& type, std::string_view signature) {
    // The signature lists every probed value: "Mode::Idle" where it has a name, "(Mode)7" where it has none.
    size_t at = signature.find('{', signature.find("values = ")) + 1;
    for (size_t probe = 0; probe < kEnumProbes; ++probe) {
        // The last value has no comma after it and ends at the closing brace instead.
        const size_t end = probe + 1 < kEnumProbes ? signature.find(", ", at) : signature.rfind('}');
        const std::string_view text = signature.substr(at, end - at);
        // Unnamed values are skipped but still counted, because the position in the list is what
        // gives `EnumProbe` the value.
        if (!text.starts_with('('))
            type.enumerators.push_back({std::string(text.substr(text.rfind(':') + 1)), EnumProbe(probe)});
        at = end + 2;
    }
}

// A value without an enumerator is written as its number, so 7 becomes "7".
std::string EnumName(const TypeInfo& type, int32_t value) {
    const auto found = std::ranges::find(type.enumerators, value, &Enumerator::value);
    return found == type.enumerators.end() ? std::to_string(value) : found->name;
}

void FailToCreate(const TypeInfo& type, const TypeInfo& declared) {
    throw InvalidOperationError(fmt::format("Cannot create a {} as a {}.", type.fullName, declared.fullName));
}

}  // namespace Detail
}  // namespace Varkel
