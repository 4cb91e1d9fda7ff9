/*
 * Turns paths under the asset folder into objects and remembers them by key. LoadObject answers
 * from memory or calls LoadFile, which prefers JSON over the registered importers. JSON files and
 * inline content both end in Build, which lays the layers of extended files over each other and
 * lets ContentReader or TemplateLoader fill the object. Reading may load further assets, so builds
 * nest, and the load order tells a failed one what to drop.
 */
#include "platform/assets/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/assets/content_reader.h"
#include "platform/assets/template_loader.h"
#include "platform/base/files.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

constexpr const char* kJson = ".json";

std::map<std::string, AssetImporter::Import>& Importers() {
    // A local static is made on first use, so importers defined as constants in other source files
    // can register during static initialisation, in whatever order that runs.
    static std::map<std::string, AssetImporter::Import> importers;
    return importers;
}

bool StaysInside(std::string_view path) {
    const std::filesystem::path parts(path);
    // Whole path parts are compared: "a/../b" is refused, "a..b" is not.
    return !path.empty() && parts.is_relative() && std::ranges::find(parts, "..") == parts.end();
}

std::filesystem::path FileOf(std::string_view path, std::string_view extension = {}) {
    if (!StaysInside(path)) throw ContentError(fmt::format("\"{}\" is not a path inside the asset folder", path));
    // The extension is appended, not replaced, so a dot in the name survives: "v1.2" becomes
    // "v1.2.json".
    return Engine::Settings().assetFolder / (std::string(path) + std::string(extension));
}

bool IsFile(std::string_view path, std::string_view extension) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(FileOf(path, extension), ignored);
}

/// The files that an asset extends, the farthest first, and then the asset's own JSON.
void CollectLayers(const Json& json, std::vector<const Json*>& layers) {
    // Parsed documents stay at one address in the cache, so meeting an address again means that
    // the chain has come full circle.
    if (std::ranges::count(layers, &json)) json.At("extends").Fail("the file extends itself");
    // If C extends B and B extends A, the list grows from C to B, C and then A, B, C.
    layers.insert(layers.begin(), &json);
    if (const Json* base = json.Find("extends")) CollectLayers(Assets::Document(*base), layers);
}

}  // namespace

AssetImporter::AssetImporter(std::string extension, Import import) {
    Importers()[std::move(extension)] = import;
}

Object& Assets::LoadObject(std::string_view path) {
    Assets& assets = Engine::Get<Assets>();
    const std::string key(path);
    const auto found = assets._loaded.find(key);
    // An entry whose reference has become null counts as not loaded, and the file is built again.
    return found != assets._loaded.end() && found->second ? *found->second : assets.LoadFile(key);
}

bool Assets::Exists(std::string_view path) {
    if (Engine::Get<Assets>()._loaded.contains(std::string(path))) return true;
    if (!StaysInside(path)) return false;
    return IsFile(path, kJson) ||
           std::ranges::any_of(Importers(), [&](auto& importer) { return IsFile(path, importer.first); });
}

std::vector<std::string> Assets::List(std::string_view folder) {
    const std::filesystem::path& root = Engine::Settings().assetFolder;
    std::vector<std::string> paths;
    std::error_code missingIsEmpty;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(folder.empty() ? root : FileOf(folder), missingIsEmpty)) {
        std::filesystem::path path = entry.path().lexically_relative(root);
        const bool isContent = path.extension() == kJson || Importers().contains(path.extension());
        // A file straight in the asset folder has no parent path and is left out. The extension
        // goes, so "props/crate.json" is listed as "props/crate".
        if (isContent && path.has_parent_path()) paths.push_back(path.replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::string Assets::ReadText(std::string_view file) {
    return Files::Read(FileOf(file));
}

Object& Assets::LoadInline(const Json& json, const TypeInfo* expected) {
    // A file's inline content is built once, however many templates extend or nest that file.
    Assets& assets = Engine::Get<Assets>();
    // The expected type is part of the key, because the same text read as another type must give
    // another object.
    const std::string key = fmt::format("{}|{}|{}", json.Source(), expected ? expected->fullName : "", json.Dump());
    const auto found = assets._loaded.find(key);
    return found != assets._loaded.end() && found->second ? *found->second : assets.Build(key, {}, json, expected);
}

const Json& Assets::Document(const Json& reference) {
    const std::string& path = reference.AsString();
    if (!StaysInside(path)) reference.Fail("\"" + path + "\" is not a path inside the asset folder");
    if (!IsFile(path, kJson)) reference.Fail("there is no file " + path + kJson);
    return Engine::Get<Assets>().ParseOnce(path);
}

void Assets::FailWrongType(std::string_view path, const std::type_info& wanted) {
    throw ContentError(fmt::format("{}: it is not a {}", path, FullTypeName(wanted)));
}

const Json& Assets::ParseOnce(const std::string& path) {
    const auto found = _documents.find(path);
    if (found != _documents.end()) return found->second;
    return _documents[path] = Json::Parse(ReadText(path + kJson), path + kJson);
}

Object& Assets::LoadFile(const std::string& path) {
    if (IsFile(path, kJson)) return Build(path, path, ParseOnce(path), nullptr);

    // The map is sorted, so if several files share the path, the first extension in alphabetical
    // order wins.
    for (const auto& [extension, import] : Importers()) {
        if (!IsFile(path, extension)) continue;
        try {
            Asset& asset = import(ReadText(path + extension));
            Identify(asset, path);
            asset.OnEnable();
            Remember(path, asset);
            return asset;
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}{}: {}", path, extension, error.what()));
        }
    }
    throw ContentError(path + ": there is no such asset");
}

/// An object is remembered before its fields are read, so that files may refer to each other in circles.
Object& Assets::Build(const std::string& key, const std::string& path, const Json& json, const TypeInfo* expected) {
    std::vector<const Json*> layers;
    const TypeInfo* type = expected;
    if (!json.Find("extends") || json.At("extends").IsString()) CollectLayers(json, layers);
    // The farthest layer comes first, so the nearest "$type" wins, and a file may leave it to the
    // one that it extends.
    for (const Json* layer : layers) {
        if (const Json* name = layer->Find("$type")) type = &ContentReader::ReadType(*name, Asset::StaticType());
    }

    const size_t loadedBefore = _loadOrder.size();
    try {
        if (!type) {
            TemplateLoader loader(json, path);
            Remember(key, loader.Root());
            loader.ReadComponents();
            return loader.Root();
        }
        if (!type->createReflected) json.Fail("\"$type\" must say what kind of " + type->name + " this is");

        auto& asset = static_cast<Asset&>(NewObjectOf(*type));
        Identify(asset, path);
        Remember(key, asset);
        // Starts from a copy of the farthest layer, since the cached documents must stay as
        // parsed, and lays the nearer ones over it in turn.
        Json fields = *layers.front();
        for (const Json* layer : layers | std::views::drop(1)) ContentReader::Override(fields, *layer, *type);
        // These two keys steer the build and are not fields; ReadFields would reject them.
        fields.Remove("extends");
        fields.Remove("$type");
        ContentReader().Read(fields, asset.Reflect());
        asset.OnEnable();
        // From here on the asset stays loaded; a throw at any step above, OnEnable included, takes
        // it back out.
        return asset;
    } catch (const ContentError&) {
        // A ContentError passes on unchanged, while other exceptions are given the place of this
        // JSON.
        ForgetSince(loadedBefore);
        throw;
    } catch (const std::exception& error) {
        ForgetSince(loadedBefore);
        json.Fail(error.what());
    }
}

void Assets::Remember(const std::string& key, Object& object) {
    _loaded[key] = object;
    _loadOrder.push_back(key);
}

/// Whatever was loaded for a file that then failed may point back at it, and goes with it.
void Assets::ForgetSince(size_t count) {
    // Goes from the newest back to the mark: with a mark of 3 and 5 keys, the fifth goes first and
    // then the fourth. A key may be listed twice; the lookup then makes an empty entry the second
    // time, hence the null check.
    for (; _loadOrder.size() > count; _loadOrder.pop_back()) {
        if (Object* object = _loaded[_loadOrder.back()].Get()) object->DestroyImmediate();
        _loaded.erase(_loadOrder.back());
    }
}

void Assets::Identify(Asset& asset, const std::string& path) {
    asset._path = path;
    // "templates/props/trapdoor" gives "trapdoor". Without a slash, npos + 1 wraps to 0 and the
    // whole path is the name.
    asset._name = path.substr(path.rfind('/') + 1);
}

}  // namespace Varkel
