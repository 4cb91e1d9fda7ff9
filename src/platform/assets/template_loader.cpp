/*
 * Builds a template's object tree from JSON, then fills in its components. The constructor walks
 * the JSON through `Apply`, which lays down the extended files before the object's own keys, so
 * later layers find and change what earlier ones made. Components are added to their objects
 * during that walk, but their fields are kept as JSON in `_components`, where further layers can
 * still merge into them. `ReadComponents` must follow once the tree stands: it reads the fields,
 * runs the registered checks and sets the names. Shorthands and checks register themselves through
 * constructors of constants.
 */
#include "platform/assets/template_loader.h"

#include <map>

#include "platform/assets/assets.h"
#include "platform/assets/content_reader.h"
#include "platform/scene/scene_builder.h"

namespace Varkel {
namespace {

struct Expansion {
    std::string component, field;
};

// A local static, because the constants that register here live in different .cpp files and the
// order in which those are initialized is not fixed. The map is made on first use, whichever file
// comes first.
std::map<std::string, Expansion>& Shorthands() {
    static std::map<std::string, Expansion> shorthands;
    return shorthands;
}

std::vector<TemplateCheck::Function>& Checks() {
    static std::vector<TemplateCheck::Function> checks;
    return checks;
}

template <class T>
T Read(const Json& json) {
    return ContentReader().Read<T>(json);
}

int ReadLayer(const Json& json) {
    const int layer = Read<Layer>(json);
    if (layer < 0 || layer >= Layers::kCount) json.Fail("a layer must be from 0 to 31");
    return layer;
}

// The part after the last slash: "props/crate" gives "crate". Without a slash `rfind` returns
// `npos`, and adding 1 wraps to 0, which keeps the whole text. With an empty path and a list of
// bases no single file lends its name, so the result is "Object".
std::string RootName(const Json& json, const std::string& path) {
    const Json* base = json.Find("extends");
    const std::string& source = path.empty() && base && base->IsString() ? base->AsString() : path;
    return source.empty() ? "Object" : source.substr(source.rfind('/') + 1);
}

}  // namespace

TemplateShorthand::TemplateShorthand(std::string key, std::string component, std::string field) {
    // A key defined twice keeps the later definition.
    Shorthands()[std::move(key)] = {std::move(component), std::move(field)};
}

TemplateCheck::TemplateCheck(Function check) {
    Checks().push_back(check);
}

TemplateLoader::TemplateLoader(const Json& json, const std::string& path)
    : _root(&SceneBuilder::NewObject(RootName(json, path), nullptr, /*isTemplate=*/true)), _openFiles{&json} {
    // The destructor of an object whose constructor throws does not run, so the half-built tree
    // has to be destroyed here.
    try {
        _files.emplace(_root, json.Source());
        Apply(*_root, json);
    } catch (...) {
        _root->DestroyImmediate();
        throw;
    }
}

// Two separate loops, so that a check sees the finished fields of the other components too. An
// entry's component is null when a later layer removed it or the child that held it.
void TemplateLoader::ReadComponents() {
    for (const PendingComponent& pending : _components) {
        if (!pending.component) continue;
        ContentReader(*this, pending.component->GetSceneObject()).Read(pending.fields, *pending.component);
    }
    for (const PendingComponent& pending : _components) {
        if (!pending.component) continue;
        for (const TemplateCheck::Function check : Checks()) check(*this, *pending.component);
    }
    // The places are keyed by the addresses of values and serve the checks above; from here on
    // `PlaceOf` finds nothing.
    _places.clear();
    // Last, because paths in the files go by the keys.
    for (auto& [object, name] : _names) object->SetName(name);
}

// One object can be the root of several files, as `Extend` adds an entry for each file laid over
// it. The climb ends at the template's root even when `file` was never recorded there, so the
// result is the root in that case.
const SceneObject& TemplateLoader::RootOfFile(const SceneObject& from, const std::string& file) const {
    const auto [first, last] = _files.equal_range(&from);
    const bool isRoot = std::any_of(first, last, [&](const auto& entry) { return entry.second == file; });
    return isRoot || &from == _root ? from : RootOfFile(from.GetTransform().Parent()->GetSceneObject(), file);
}

Component* TemplateLoader::FindComponent(const SceneObject& object, std::string_view key) const {
    const PendingComponent* pending = FindPending(object, key);
    return pending ? pending->component.Get() : nullptr;
}

const Json* TemplateLoader::PlaceOf(const void* value) const {
    const auto found = _places.find(value);
    return found == _places.end() ? nullptr : &found->second;
}

// Passes over entries whose component is gone. A key that was removed by one layer and written
// again by a later one therefore gets a new component.
TemplateLoader::PendingComponent* TemplateLoader::FindPending(const SceneObject& object, std::string_view key) const {
    for (auto [entry, last] = _componentsByObject.equal_range(&object); entry != last; ++entry) {
        if (entry->second->key == key && entry->second->component) return entry->second;
    }
    return nullptr;
}

// A plain string is short for an object that does nothing but extend that file. Bases go first and
// in order: with "extends": ["a", "b"], b is laid over a, and the object's own keys over both.
void TemplateLoader::Apply(SceneObject& object, const Json& json) {
    if (json.IsString()) return Extend(object, json);
    if (const Json* bases = json.Find("extends")) {
        for (const Json& base : bases->IsArray() ? std::span(bases->Items()) : std::span(bases, 1))
            Extend(object, base);
    }
    for (const auto& [key, value] : json.Members()) {
        if (key != "extends") ApplyKey(object, key, value);
    }
}

void TemplateLoader::ApplyKey(SceneObject& object, const std::string& key, const Json& value) {
    Transform& transform = object.GetTransform();
    if (key == "position") return transform.SetLocalPosition(Read<Vector3>(value));
    if (key == "rotation") return transform.SetLocalRotation(Read<Quaternion>(value));
    if (key == "scale") return transform.SetLocalScale(Read<Vector3>(value));
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "tag") return object.SetTag(value.AsString());
    if (key == "layer") return object.SetLayer(ReadLayer(value));

    if (key == "name") {
        // Put off until `ReadComponents`, since children are still looked up by key until then.
        // Entries are applied in order, so an extending file's name comes after its base's and
        // wins.
        _names.emplace_back(&object, value.AsString());
    } else if (key == "children") {
        for (const auto& [path, child] : value.Members()) ApplyChild(object, path, child);
    } else if (key == "components") {
        for (const auto& [type, fields] : value.Members()) ApplyComponent(object, type, fields);
    } else if (const auto shorthand = Shorthands().find(key); shorthand != Shorthands().end()) {
        const auto& [component, field] = shorthand->second;
        // With a field, the value is wrapped in an object that takes the value's place, so errors
        // still point at the shorthand. A null is then the field's value; without a field it
        // reaches `ApplyComponent` bare and removes the component.
        Json fields = field.empty() ? value : Json::Object().PlaceAt(value);
        if (!field.empty()) fields.Set(field, value);
        ApplyComponent(object, component, fields);
    } else {
        value.Fail("an object has no such key; fields go under \"components\"");
    }
}

void TemplateLoader::Extend(SceneObject& object, const Json& path) {
    const Json& document = Assets::Document(path);
    // `_openFiles` is the chain of files now being applied, compared by address. Extending one
    // file twice side by side is allowed, since it is popped after the first time; extending it
    // from within itself is not.
    if (std::ranges::count(_openFiles, &document)) path.Fail("\"" + path.AsString() + "\" would contain itself");
    _openFiles.push_back(&document);
    _files.emplace(&object, document.Source());
    Apply(object, document);
    _openFiles.pop_back();
}

// For "arm/hand", an existing hand is changed in place. If there is none, "arm" must already exist
// and gets a new child named "hand"; missing objects higher up the path are not created. A null
// removes a child that an earlier layer made.
void TemplateLoader::ApplyChild(SceneObject& parent, const std::string& path, const Json& json) {
    // Keeps keys such as "/x", "../x" and "a/../b" from leading anywhere but down from `parent`.
    if (path.empty() || path.front() == '/' || path.front() == '.' || path.find("/.") != path.npos) {
        json.Fail("a child's key is its name, or a path down to it");
    }
    Transform* child = parent.GetTransform().Find(path);
    if (json.IsNull()) {
        if (!child) json.Fail("there is no such child to remove");
        return child->GetSceneObject().DestroyImmediate();
    }
    if (!child) {
        const size_t slash = path.rfind('/');
        Transform* holder = parent.GetTransform().Find(slash == path.npos ? "" : path.substr(0, slash));
        if (!holder) json.Fail("the path leads to no object");
        child = &SceneBuilder::NewObject(path.substr(slash + 1), holder, /*isTemplate=*/true).GetTransform();
    }
    Apply(child->GetSceneObject(), json);
}

// The whole key identifies the component within its object, while its type is the part before '#'.
// "Light" and "Light#2" are thus two components of type Light, and a later layer that writes
// "Light#2" merges into the second.
void TemplateLoader::ApplyComponent(SceneObject& object, const std::string& key, const Json& fields) {
    PendingComponent* pending = FindPending(object, key);
    if (fields.IsNull()) {
        if (!pending) fields.Fail("there is no such component to remove");
        return pending->component->DestroyImmediate();
    }
    // Only the JSON changes here; the component itself is read once, from the merged result.
    if (pending) return ContentReader::Override(pending->fields, fields, pending->component->GetType());

    const Json typeName = Json(key.substr(0, key.find('#'))).PlaceAt(fields);
    const TypeInfo& type = ContentReader::ReadType(typeName, Component::StaticType());
    // A `Transform` comes with the object, so it is set through the object's own keys.
    if (!type.createReflected || &type == &Transform::StaticType()) fields.Fail("this type cannot be added");
    _components.push_back({object.AddComponent(type), key, fields});
    // The pointer stays good as the list grows, because `push_back` on a deque does not move its
    // elements. A vector would break it.
    _componentsByObject.emplace(&object, &_components.back());
}

}  // namespace Varkel
