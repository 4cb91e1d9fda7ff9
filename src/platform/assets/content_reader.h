#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/base/json.h"
#include "platform/reflect/describe.h"

namespace Varkel {

class SceneObject;
class TemplateLoader;

/// Reads JSON into described values. Anything it does not understand throws a `ContentError` naming the place.
///
/// A type with a shorter form than its fields has a public `void ReadContent(const Json&, ContentReader&)`, which is
/// called in place of `ReadFields` and may itself call that for the keys it leaves.
class ContentReader {
public:
    using Keys = std::initializer_list<std::string_view>;

    /// For an asset: references are paths of files.
    ContentReader() = default;
    /// For a component of a template: references are first tried as paths from `object`.
    ContentReader(const TemplateLoader& loader, SceneObject& object) : _loader(&loader), _object(&object) {}

    void Read(const Json& json, Instance value);

    template <class T>
    void Read(const Json& json, T& value) {
        Read(json, InstanceOf(value));
    }

    template <class T>
    T Read(const Json& json) {
        T value{};
        Read(json, value);
        return value;
    }

    /// The member `key` of `json`, or `fallback` without one.
    template <class T>
    T ReadOr(const Json& json, std::string_view key, T fallback) {
        if (const Json* member = json.Find(key)) Read(*member, fallback);
        return fallback;
    }

    /// Reads each member of a JSON object, but those in `skip`, into the stored field of its name.
    void ReadFields(const Json& json, Instance record, Keys skip = {});

    template <class T>
    void ReadFields(const Json& json, T& record, Keys skip = {}) {
        ReadFields(json, InstanceOf(record), skip);
    }

    /// The template object whose component is being read, or null in an asset. The whole tree exists by then, with
    /// its transforms set and its components added, though later components have not been read yet.
    SceneObject* CurrentObject() const { return _object; }

    /// Keeps the place of the value at `value`, just read from `json`, for the template's checks (`TemplateCheck`).
    void NotePlace(const void* value, const Json& json) const;

    /// The described type that the text `name` names, which must derive from `base`.
    static const TypeInfo& ReadType(const Json& name, const TypeInfo& base);

    /// Lays the fields in `overrides` over `fields`: records and maps merge, lists and references are replaced.
    static void Override(Json& fields, const Json& overrides, const TypeInfo& type);

private:
    template <class T>
    static Instance InstanceOf(T& value) {
        if constexpr (std::is_base_of_v<Reflected, T>) {
            return value.Reflect();
        } else {
            return {&TypeOf<T>(), &value};
        }
    }

    void ReadByKind(const Json& json, Instance value);
    void ReadList(const Json& json, Instance list);
    void ReadMap(const Json& json, Instance map);
    void ReadNullable(const Json& json, Instance holder);
    ObjectId ReadReference(const Json& json, const TypeInfo& type);
    Object& Locate(const Json& json, std::string_view path);

    const TemplateLoader* _loader = nullptr;
    SceneObject* _object = nullptr;
};

}  // namespace Varkel
