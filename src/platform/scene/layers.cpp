#include "platform/scene/layers.h"

#include "platform/assets/assets.h"
#include "platform/assets/content_reader.h"
#include "platform/base/files.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

constexpr const char* kFile = "layers.json";

int Known(int layer, const Json& name) {
    if (layer < 0) name.Fail("there is no layer \"" + name.AsString() + "\" in " + kFile);
    return layer;
}

}  // namespace

VARKEL_FIELDS(Layer, index);

void Layer::ReadContent(const Json& json, ContentReader&) {
    index = json.IsNumber() ? json.AsInt() : Known(Layers::Find(json.AsString()), json);
}

VARKEL_DESCRIBE(LayerMask) {
    VARKEL_STORE(bits);
    type.info.isSerializable = false;
}

void LayerMask::ReadContent(const Json& json, ContentReader&) {
    if (json.IsNumber()) {
        bits = json.AsInt();
        return;
    }
    bits = 0;
    for (const Json& name : json.IsArray() ? json.Items() : std::vector{json}) {
        bits |= name.AsString() == "Everything" ? ~0 : 1 << Known(Layers::Find(name.AsString()), name);
    }
}

Layers::Layers() {
    _names[0] = "Default";
    _collisions.fill(kAllLayers);

    const std::filesystem::path path = Engine::Settings().assetFolder / kFile;
    if (!std::filesystem::exists(path)) return;
    const Json layers = Json::Parse(Files::Read(path), kFile);
    for (const auto& [name, layer] : layers.Members()) {
        const int index = layer.At("index").AsInt();
        if (index < 0 || index >= kCount || (index > 0 && !_names[index].empty())) {
            layer.Fail("the index must be a free one from 0 to 31");
        }
        _names[index] = name;
    }
    for (const auto& [name, layer] : layers.Members()) ReadRules(IndexOf(name), layer);
}

int Layers::Find(std::string_view name) {
    return Engine::Get<Layers>().IndexOf(name);
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        const int layer = Find(name);
        if (layer < 0) throw ArgumentError("There is no layer \"" + std::string(name) + "\".");
        mask.bits |= 1 << layer;
    }
    return mask;
}

const std::string& Layers::Name(int layer) {
    return Engine::Get<Layers>()._names.at(layer);
}

LayerMask Layers::CollisionMask(int layer) {
    return Engine::Get<Layers>()._collisions.at(layer);
}

int Layers::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    return name.empty() || found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

void Layers::Separate(int a, int b) {
    _collisions[a].bits &= ~(1 << b);
    _collisions[b].bits &= ~(1 << a);
}

void Layers::ReadRules(int layer, const Json& rules) {
    for (const auto& [rule, names] : rules.Members()) {
        if (rule == "index") continue;
        if (rule != "ignores" && rule != "only") names.Fail("expected \"index\", \"ignores\" or \"only\"");

        LayerMask named;
        for (const Json& name : names.Items()) named.bits |= 1 << Known(IndexOf(name.AsString()), name);
        for (int other = 0; other < kCount; ++other) {
            if (named.Contains(other) == (rule == "ignores")) Separate(layer, other);
        }
    }
}

}  // namespace Varkel
