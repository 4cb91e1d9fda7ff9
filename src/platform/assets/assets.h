#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/json.h"
#include "platform/scene/transform.h"

namespace Varkel {

/// Teaches `Assets` a kind of file other than JSON. Define one as a constant in the .cpp of the asset's class.
struct AssetImporter {
    /// Makes the asset from the file's bytes, or throws.
    using Import = Asset& (*)(const std::string& bytes);

    /// `extension` includes the dot.
    AssetImporter(std::string extension, Import import);
};

/// Loads content by its path under the asset folder, without the extension: "templates/props/trapdoor".
/// A file is read once and stays loaded for the rest of the run.
class Assets {
public:
    /// An asset, or a template as its root `SceneObject` or as a component on that root. Throws `ContentError`.
    template <class T>
    static T& Load(std::string_view path) {
        T* found = As<T>(LoadObject(path));
        if (!found) FailWrongType(path, typeid(T));
        return *found;
    }

    /// Null when there is no such file. A file that is broken still throws.
    template <class T>
    static T* TryLoad(std::string_view path) {
        return Exists(path) ? &Load<T>(path) : nullptr;
    }

    static Object& LoadObject(std::string_view path);
    static bool Exists(std::string_view path);

    /// The paths of all content below `folder`, sorted. Files straight in the asset folder are settings, not content.
    static std::vector<std::string> List(std::string_view folder = {});

    /// The text of a file, such as a shader or a settings file. Here the path includes the extension.
    static std::string ReadText(std::string_view file);

    /// What was loaded as a `T`: itself, or a component on it if it is a template. Null when it is neither.
    template <class T>
    static T* As(Object& loaded) {
        if (T* itself = dynamic_cast<T*>(&loaded)) return itself;
        if (auto* asset = dynamic_cast<Asset*>(&loaded)) return dynamic_cast<T*>(asset->Companion());
        const auto* root = dynamic_cast<SceneObject*>(&loaded);
        return root ? root->GetComponent<T>() : nullptr;
    }

    /// Makes an asset or a template from JSON in hand, as if it were written inside another file.
    /// `expected` is the asset's type when the JSON names none; null makes it a template then.
    static Object& LoadInline(const Json& json, const TypeInfo* expected = nullptr);

    /// The parsed JSON file that `reference`, a text in another file, names.
    static const Json& Document(const Json& reference);

private:
    [[noreturn]] static void FailWrongType(std::string_view path, const std::type_info& wanted);

    const Json& ParseOnce(const std::string& path);
    Object& LoadFile(const std::string& path);
    Object& Build(const std::string& key, const std::string& path, const Json& json, const TypeInfo* expected);
    void Remember(const std::string& key, Object& object);
    void ForgetSince(size_t count);
    static void Identify(Asset& asset, const std::string& path);

    std::unordered_map<std::string, Ref<Object>> _loaded;
    std::vector<std::string> _loadOrder;
    std::unordered_map<std::string, Json> _documents;
};

}  // namespace Varkel
