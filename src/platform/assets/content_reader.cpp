/*
 * Writes JSON into objects by way of their type descriptions. Read is the entry for each value: a
 * type's own readContent takes over if there is one, else ReadByKind chooses by kind, and the
 * functions for fields, lists, maps and nullables call Read again for what they hold.
 * ReadReference finds an object in the template at hand or among the assets and narrows it to the
 * wanted type. Override comes before all this and works on JSON alone, laying one file's fields
 * over another's.
 */
#include "platform/assets/content_reader.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/assets/assets.h"
#include "platform/assets/template_loader.h"
#include "platform/base/log.h"

namespace Varkel {
namespace {

using Detail::As;

template <class T>
void ReadInteger(const Json& json, void* value) {
    const int64_t number = json.AsInt64();
    // A number that does not fit fails instead of wrapping: 300 for a uint8_t would otherwise
    // become 44.
    if (!std::in_range<T>(number)) json.Fail("the number is out of range");
    As<T>(value) = static_cast<T>(number);
}

template <class Entries>
std::string ListNames(const Entries& entries) {
    std::string names;
    for (const auto& entry : entries) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

/// A name, a number, or a list of flags.
int32_t ReadEnum(const Json& json, const TypeInfo& type) {
    // A number is taken as it is, without a look at the enumerators.
    if (json.IsNumber()) return json.AsInt();
    if (json.IsArray()) {
        int32_t flags = 0;
        // Flags worth 1 and 4 give 5, and an empty list gives 0.
        for (const Json& flag : json.Items()) flags |= ReadEnum(flag, type);
        return flags;
    }
    const Enumerator* enumerator = type.FindEnumerator(json.AsString());
    if (!enumerator) json.Fail(fmt::format("\"{}\" is not one of {}", json.AsString(), ListNames(type.enumerators)));
    return enumerator->value;
}

/// JSON keys are always texts, also those of a map keyed by numbers.
Json KeyAsValue(const JsonMember& member, const TypeInfo& keyType) {
    int64_t number = 0;
    const char* end = member.key.data() + member.key.size();
    const auto parsed = std::from_chars(member.key.data(), end, number);
    // The whole key must parse: "12" becomes a number, "12a" stays a text. In a map keyed by
    // strings "12" stays a text too.
    const bool isNumber = keyType.kind != TypeKind::String && parsed.ec == std::errc() && parsed.ptr == end;
    return (isNumber ? Json(number) : Json(member.key)).PlaceAt(member.value);
}

/// `target` itself if a reference of `type` accepts it, else its first component that is accepted.
Object* Match(Object& target, const TypeInfo& type) {
    // The target itself comes first, so a reference to a scene object is not diverted to a
    // component. Among components the first accepted one in order wins.
    if (type.accepts(&target)) return &target;
    if (auto* asset = dynamic_cast<Asset*>(&target))
        return type.accepts(asset->Companion()) ? asset->Companion() : nullptr;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (Component* component : object->Components()) {
            if (type.accepts(component)) return component;
        }
    }
    return nullptr;
}

/// The component that "BoxCollider", "BoxCollider#2" (the second) or "BoxCollider#lid" (by label) picks.
Component* Select(const SceneObject& object, const Json& selector, const TemplateLoader* loader) {
    const std::string& text = selector.AsString();
    // The loader gets the whole text first, so a label takes precedence over reading the selector
    // as type and number.
    if (Component* labelled = loader ? loader->FindComponent(object, text) : nullptr) return labelled;

    const size_t hash = text.find('#');
    const TypeInfo& type =
        ContentReader::ReadType(Json(text.substr(0, hash)).PlaceAt(selector), Component::StaticType());
    // Counts down over components of the type or a kind of it. "BoxCollider" starts at 1 and takes
    // the first; "BoxCollider#2" goes from 2 to 1 at the first and to 0 at the second. A suffix
    // that is no number gives 0, which drops below zero at once, so nothing matches.
    int remaining = hash == text.npos ? 1 : std::atoi(text.c_str() + hash + 1);
    for (Component* component : object.Components()) {
        if (component->GetType().Is(type) && --remaining == 0) return component;
    }
    return nullptr;
}

}  // namespace

void ContentReader::Read(const Json& json, Instance value) {
    const TypeInfo& type = *value.type;
    try {
        if (type.readContent) {
            type.readContent(value.address, json, *this);
        } else {
            ReadByKind(json, value);
        }
        // Runs for both ways of reading, once everything inside the value has been read.
        if (type.afterRead) type.afterRead(value.address);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        json.Fail(error.what());
    }
}

void ContentReader::ReadFields(const Json& json, Instance record, Keys skip) {
    for (const auto& [key, value] : json.Members()) {
        // Keys that the caller deals with itself would otherwise fail here as unknown.
        if (std::ranges::count(skip, key)) continue;
        const FieldInfo* field = record.type->FindField(key);
        // A field that is not stored is refused just like one that does not exist.
        if (!field || !field->isStored) {
            value.Fail(
                fmt::format("{} has no such field; it has {}", record.type->name, ListNames(record.type->fields)));
        }
        Read(value, field->Of(record.address));
    }
}

void ContentReader::NotePlace(const void* value, const Json& json) const {
    // Places are kept only while a template is being read; a later note for the same address
    // replaces the earlier one.
    if (_loader) _loader->_places.insert_or_assign(value, json);
}

const TypeInfo& ContentReader::ReadType(const Json& name, const TypeInfo& base) {
    const TypeInfo* type = nullptr;
    try {
        type = TypeInfo::Find(name.AsString());
    } catch (const ArgumentError& ambiguity) {
        name.Fail(ambiguity.what());
    }
    if (!type) name.Fail("there is no type \"" + name.AsString() + "\"");
    if (!type->Is(base)) name.Fail(fmt::format("{} is not a kind of {}", type->name, base.name));
    return *type;
}

void ContentReader::Override(Json& fields, const Json& overrides, const TypeInfo& type) {
    // Without "$type" the override refines the value already there. With one it falls through and
    // replaces that value whole, as the old fields need not exist in the new type.
    if (type.kind == TypeKind::Nullable && !overrides.Find("$type")) return Override(fields, overrides, type.element());
    const bool merges = type.kind == TypeKind::Record || type.kind == TypeKind::Map;
    // Only records and maps merge key by key: {"a": 1, "b": 2} under {"b": 3} gives {"a": 1, "b":
    // 3}. A list, a plain value or a null replaces what was there.
    if (!merges || !fields.IsObject() || !overrides.IsObject()) {
        fields = overrides;
        return;
    }
    for (const auto& [key, value] : overrides.Members()) {
        const FieldInfo* field = type.FindField(key);
        // A key that is new here starts from a value that is no object, so the override is copied
        // in whole.
        Json merged = fields.Find(key) ? fields.At(key) : Json();
        if (field || type.kind == TypeKind::Map) {
            Override(merged, value, field ? field->type() : type.element());
        } else {
            merged.Merge(value);  // A key that the type's own `ReadContent` understands.
        }
        fields.Set(key, std::move(merged));
    }
}

void ContentReader::ReadByKind(const Json& json, Instance value) {
    void* const address = value.address;
    switch (value.type->kind) {
        case TypeKind::Bool: As<bool>(address) = json.AsBool(); return;
        case TypeKind::Byte: return ReadInteger<uint8_t>(json, address);
        case TypeKind::Int16: return ReadInteger<int16_t>(json, address);
        case TypeKind::UInt16: return ReadInteger<uint16_t>(json, address);
        case TypeKind::Int32: return ReadInteger<int32_t>(json, address);
        case TypeKind::UInt32: return ReadInteger<uint32_t>(json, address);
        case TypeKind::Int64: return ReadInteger<int64_t>(json, address);
        case TypeKind::UInt64: return ReadInteger<uint64_t>(json, address);
        case TypeKind::Float: As<float>(address) = json.AsFloat(); return;
        case TypeKind::Double: As<double>(address) = json.AsDouble(); return;
        case TypeKind::String: As<std::string>(address) = json.AsString(); return;
        case TypeKind::Enum: {
            const int32_t number = ReadEnum(json, *value.type);
            // Written through the type, since the kind alone does not tell how wide the enum is.
            return value.type->assign(address, &number);
        }
        case TypeKind::Record: return ReadFields(json, value);
        case TypeKind::List: return ReadList(json, value);
        case TypeKind::Map: return ReadMap(json, value);
        case TypeKind::Nullable: return ReadNullable(json, value);
        case TypeKind::ObjectRef: As<ObjectId>(address) = ReadReference(json, *value.type); return;
        case TypeKind::Opaque: json.Fail("a " + value.type->name + " cannot be written in content");
    }
}

void ContentReader::ReadList(const Json& json, Instance list) {
    const TypeInfo& type = *list.type;
    const std::vector<Json>& items = json.Items();
    // Shrinking to nothing first drops the old elements, so no item is read on top of earlier
    // values.
    type.list.resize(list.address, 0);
    type.list.resize(list.address, items.size());
    // A list of fixed length ignores the resize and shows it here: one of 3 given 2 items fails
    // with "expected 3 items".
    if (type.list.size(list.address) != items.size())
        json.Fail(fmt::format("expected {} items", type.list.size(list.address)));
    for (size_t i = 0; i < items.size(); ++i) Read(items[i], Instance{&type.element(), type.list.at(list.address, i)});
}

void ContentReader::ReadMap(const Json& json, Instance map) {
    const TypeInfo& type = *map.type;
    type.map.clear(map.address);
    for (const JsonMember& member : json.Members()) {
        // The key's type is known only at run time, so a temporary is made by reflection. It must
        // be read before the add, which needs the finished key to make the element.
        const std::shared_ptr<void> key = type.key().create();
        Read(KeyAsValue(member, type.key()), Instance{&type.key(), key.get()});
        Read(member.value, Instance{&type.element(), type.map.add(map.address, key.get())});
    }
}

void ContentReader::ReadNullable(const Json& json, Instance holder) {
    const TypeInfo& type = *holder.type;
    if (json.IsNull()) return type.reset(holder.address);

    const Json* typeName = json.Find("$type");
    if (!typeName) return Read(json, type.nullable.emplace(holder.address, type.element()));
    Json fields = json;
    // "$type" has done its work in choosing what to create and would be rejected as a field.
    fields.Remove("$type");
    Read(fields, type.nullable.emplace(holder.address, ReadType(*typeName, type.element())));
}

ObjectId ContentReader::ReadReference(const Json& json, const TypeInfo& type) {
    if (json.IsNull()) return {};

    const TypeInfo& wanted = type.element();
    Object* target = nullptr;
    if (!json.IsString()) {
        // Anything but a text is inline content. For a wanted type that is no asset, null is
        // passed, so JSON without "$type" is built as a template.
        target = &Assets::LoadInline(json, wanted.Is(Asset::StaticType()) ? &wanted : nullptr);
    } else if (wanted.Is(Asset::StaticType())) {
        // For a dispensable type a missing file is logged and leaves the reference null; for
        // others it fails the read.
        if (wanted.isDispensable && !Assets::Exists(json.AsString())) {
            Log::Error("{}: there is no \"{}\" in the asset folder", json.Source(), json.AsString());
            return {};
        }
        // A new reader has no object to start from, so an asset path is looked up among the assets
        // only, even if the template has an object of that name.
        target = &ContentReader().Locate(json, json.AsString());
    } else {
        const std::string& text = json.AsString();
        const size_t colon = text.find(':');
        // "lid:BoxCollider#2" finds the object "lid" and then selects on it. Without a colon, npos
        // makes the whole text the path.
        target = &Locate(json, std::string_view(text).substr(0, colon));
        if (colon != text.npos) {
            const auto* object = dynamic_cast<SceneObject*>(target);
            target = object ? Select(*object, Json(text.substr(colon + 1)).PlaceAt(json), _loader) : nullptr;
            if (!target) json.Fail("there is no component \"" + text + "\"");
        }
    }

    // Runs after a selection too, so a selected component must still be of the wanted type.
    const Object* match = Match(*target, type);
    if (!match) json.Fail(fmt::format("{} is no {} and has none", json.IsString() ? json.Dump() : "this", wanted.name));
    return match->Id();
}

Object& ContentReader::Locate(const Json& json, std::string_view path) {
    if (_object) {
        const bool fromRoot = path.starts_with('/');
        // A leading slash starts at the root of the file in which this JSON was written; other
        // paths start at the object being read.
        const SceneObject& start = fromRoot ? _loader->RootOfFile(*_object, json.Source()) : *_object;
        if (const Transform* found = start.GetTransform().Find(path)) return found->GetSceneObject();
    }
    // Reached when no object matched, so inside a template an object hides a file of the same
    // path.
    if (Assets::Exists(path)) return Assets::LoadObject(path);
    json.Fail(_object ? fmt::format("\"{}\" is neither an object seen from \"{}\" nor a file in the asset folder", path,
                                    _object->Path())
                      : fmt::format("there is no \"{}\" in the asset folder", path));
}

}  // namespace Varkel
