#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/json.h"
#include "platform/scene/transform.h"

namespace Varkel {

/// A key of a template's object that stands for a component, or for one field of one:
/// "mesh": X for "components": { "MeshRenderer": { "mesh": X } }. Define one as a constant in the component's .cpp.
struct TemplateShorthand {
    /// Without a `field` the key's value is the whole component.
    TemplateShorthand(std::string key, std::string component, std::string field = {});
};

class TemplateLoader;

/// A look over each component of a template once all of them are read, for mistakes that only show with the others at
/// hand. It throws a `ContentError`. Define one as a constant in a .cpp, as a shorthand is.
struct TemplateCheck {
    using Function = void (*)(const TemplateLoader& loader, Component& component);
    explicit TemplateCheck(Function check);
};

/// Builds a template in two steps: first every object and component, then the components' fields, so that a field may
/// refer to anything in the tree. A template that extends another is that one with its own JSON laid over it.
class TemplateLoader {
public:
    /// Builds the tree. The root is named after `path`, or after the file it extends.
    TemplateLoader(const Json& json, const std::string& path);

    void ReadComponents();

    SceneObject& Root() const { return *_root; }

    /// The nearest object at or above `from` that is the root of `file`: where that file's "/" paths start.
    const SceneObject& RootOfFile(const SceneObject& from, const std::string& file) const;

    /// The component written under exactly this key, or null.
    Component* FindComponent(const SceneObject& object, std::string_view key) const;

    /// Where the value at `value` was read, for a value whose type asked for that with `ContentReader::NotePlace`;
    /// null for any other.
    const Json* PlaceOf(const void* value) const;

private:
    friend class ContentReader;

    struct PendingComponent {
        Ref<Component> component;
        std::string key;
        Json fields;
    };

    PendingComponent* FindPending(const SceneObject& object, std::string_view key) const;
    void Apply(SceneObject& object, const Json& json);
    void ApplyKey(SceneObject& object, const std::string& key, const Json& value);
    void Extend(SceneObject& object, const Json& path);
    void ApplyChild(SceneObject& parent, const std::string& path, const Json& json);
    void ApplyComponent(SceneObject& object, const std::string& key, const Json& fields);

    SceneObject* _root;
    std::deque<PendingComponent> _components;
    std::unordered_multimap<const SceneObject*, PendingComponent*> _componentsByObject;
    std::unordered_multimap<const SceneObject*, std::string> _files;
    std::vector<std::pair<SceneObject*, std::string>> _names;
    std::vector<const Json*> _openFiles;
    /// Filled while the components are read.
    mutable std::unordered_map<const void*, Json> _places;
};

}  // namespace Varkel
