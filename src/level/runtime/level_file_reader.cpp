#include "level/runtime/level_file_reader.h"

#include "level/runtime/piece_component.h"
#include "level/serialization/binary_serialization_base.h"
#include "platform/assets/content_reader.h"
#include "platform/base/text.h"
#include "platform/scene/layers.h"

namespace Varkel {

namespace {

constexpr std::string_view kOuterLevel = "outside";
constexpr std::string_view kTemplateField = "res";

ComponentDefinition& KindOf(const Json& entry) {
    const Json* name = entry.Find("kind");
    if (!name && !entry.Find("template")) entry.Fail("a component needs a \"kind\" or a \"template\"");
    ComponentDefinition* kind = ComponentDefinition::Find(name ? name->AsString() : "PrefabSpawner");
    if (!kind) name->Fail("there is no component kind \"" + name->AsString() + "\"");
    return *kind;
}

/// A template, given by path or in place, with `changes` laid over it.
Json Vary(Json source, Json changes) {
    if (changes.Members().empty()) return source;
    if (source.IsString()) {
        changes.Set("extends", std::move(source));
        return changes;
    }
    source.Merge(changes);
    return source;
}

bool SurvivesEncoding(const TypeInfo& type) {
    const bool isContainer =
        type.kind == TypeKind::List || type.kind == TypeKind::Map || type.kind == TypeKind::Nullable;
    return isContainer ? SurvivesEncoding(type.element()) : BinarySerializationBase::IsStorable(type);
}

/// Records keep layers and masks as plain numbers, which a file may still give by name.
Json WithLayersAsNumbers(const FieldInfo& field, const Json& value) {
    if (field.type().kind != TypeKind::Int32 || value.IsNumber()) return value;
    const std::string name = ToLower(field.name);
    if (name.ends_with("layer")) return Json(ContentReader().Read<Layer>(value).index).PlaceAt(value);
    if (name.ends_with("mask")) return Json(ContentReader().Read<LayerMask>(value).bits).PlaceAt(value);
    return value;
}

/// The plain numbers of a kind that has `count` of them, for a message.
std::string PlainNumbers(int count) {
    const int highest =
        count == ComponentDefinition::kUnknownCount ? ComponentDefinition::kHighestPlainNumber : count - 1;
    return highest == 0 ? "0" : fmt::format("0 to {}", highest);
}

}  // namespace

void LevelFileReader::Read(const Json& file) {
    if (const Json* components = file.Find("components")) {
        for (const auto& [name, entry] : components->Members()) {
            if (entry.IsNull()) continue;  // Takes out a component of the extended file.
            _piece._names.push_back(name);
            _elements.push_back({&entry});
        }
    }
    _piece._isBeingRead = true;
    for (Element& element : _elements) ReadElement(element);
    _piece._isBeingRead = false;

    for (int id = 0; id < std::ssize(_elements); ++id) CheckParent(id);
    // A link may go to a component further down the file, so the numbers wait until every record is read.
    for (const Element& element : _elements) {
        if (const Json* links = element.entry->Find("links"))
            CheckNumbers(*links, *element.record->Connections(), &element);
    }
    if (const Json* links = file.Find("links")) {
        _piece._connections = ReadLinks(*links);
        CheckNumbers(*links, _piece._connections, nullptr);
    }
}

void LevelFileReader::ReadElement(Element& element) {
    ComponentDefinition& kind = KindOf(*element.entry);
    auto& record = static_cast<BaseComponent&>(NewObjectOf(kind.DataType()));
    record.Destroy();  // Only its bytes are kept.
    element.record = &record;
    element.kind = &kind;
    ReadRecord(*element.entry, record);
    ReadWiring(element, record);
    _piece._components.AddElement({kind, record});
}

void LevelFileReader::ReadRecord(const Json& entry, BaseComponent& record) {
    const TypeInfo& type = record.GetType();
    const Json* source = entry.Find("template");
    Json fields = Json::Object().PlaceAt(entry);
    Json variant = Json::Object().PlaceAt(entry);
    for (const auto& [key, written] : entry.Members()) {
        if (key == "kind" || key == "template" || key == "parent" || key == "links") continue;
        const Json value = ResolveNames(written);
        const FieldInfo* field = type.FindField(key);
        if (field && !SurvivesEncoding(field->type()))
            written.Fail("the tagged format cannot store a field of this type");
        (field || !source ? fields : variant).Set(key, field ? WithLayersAsNumbers(*field, value) : value);
    }
    if (source) fields.Set(kTemplateField, Vary(ResolveNames(*source), variant));
    _reader.Read(fields, record.Reflect());

    if (const auto* placer = dynamic_cast<PieceComponent::Data*>(&record)) {
        if (!placer->piece) entry.Fail("a placed piece needs a \"piece\"");
        if (placer->piece->_isBeingRead) entry.Fail("the piece would contain itself");
    }
}

void LevelFileReader::ReadWiring(Element& element, BaseComponent& record) const {
    element.takesChildren = dynamic_cast<IParent*>(&record) != nullptr;
    auto* child = dynamic_cast<IChild*>(&record);
    if (const Json* parent = element.entry->Find("parent")) {
        if (!child) parent->Fail("this kind cannot have a parent");
        child->SetParent(IdOf(parent->AsString(), *parent));
    }
    if (child) element.parent = child->Parent();

    if (const Json* links = element.entry->Find("links")) {
        if (!record.Connections()) links->Fail("this kind has no outputs");
        record.SetConnections(ReadLinks(*links));
    }
}

void LevelFileReader::CheckNumbers(const Json& list, const LogicConnections& links, const Element* sender) const {
    constexpr int kAnyPlain = ComponentDefinition::kUnknownCount;
    for (std::size_t index = 0; index < links.List().size(); ++index) {
        const LogicConnection& link = links.List()[index];
        const Json& place = list.Items()[index];
        const bool hasOutput = sender ? sender->kind->HasOutput(*sender->record, link.output)
                                      : ComponentDefinition::IsPlain(kAnyPlain, link.output);
        if (!hasOutput) {
            place.Fail(fmt::format("there is no output {}: the plain ones are {}", link.output,
                                   PlainNumbers(sender ? sender->kind->OutputCount() : kAnyPlain)));
        }
        if (link.target == Piece::InnerConnections::kId) {
            if (!ComponentDefinition::IsPlain(kAnyPlain, link.input))
                place.Fail(
                    fmt::format("a piece has no output {}: its outputs are {}", link.input, PlainNumbers(kAnyPlain)));
            continue;
        }
        const Element& target = _elements[link.target];
        if (!target.kind->HasInput(*target.record, link.input)) {
            place.Fail(fmt::format("\"{}\" has no input {}: the plain ones are {}", _piece._names[link.target],
                                   link.input, PlainNumbers(target.kind->InputCount())));
        }
    }
}

void LevelFileReader::CheckParent(int id) const {
    const Json& entry = *_elements[id].entry;
    std::string chain = _piece._names[id];
    std::size_t length = 0;
    for (int above = _elements[id].parent; above >= 0; above = _elements[above].parent) {
        if (above >= std::ssize(_elements)) entry.Fail(fmt::format("there is no component with id {}", above));
        chain += " -> " + _piece._names[above];
        if (!_elements[above].takesChildren) entry.Fail("\"" + _piece._names[above] + "\" cannot be a parent");
        if (above == id || ++length > _elements.size()) entry.Fail("the parents form a cycle: " + chain);
    }
}

LogicConnections LevelFileReader::ReadLinks(const Json& list) const {
    return LogicConnections::Parse(list, [this](std::string_view target, const Json& link) {
        return target == kOuterLevel ? Piece::InnerConnections::kId : IdOf(target, link);
    });
}

/// Replaces "@name" by that component's id: as a whole text, as a key, and as the target of a link.
Json LevelFileReader::ResolveNames(const Json& json) const {
    Json resolved = json;
    if (json.IsString()) {
        const std::string& text = json.AsString();
        const std::size_t at = text.find('@');
        if (at == 0) {
            resolved = IdOf(text, json);
        } else if (at != text.npos && text.find("->") < at) {
            const std::size_t end = std::min(text.find(':', at), text.size());
            resolved = text.substr(0, at) + ToText(IdOf(text.substr(at, end - at), json)) + text.substr(end);
        }
    } else if (json.IsArray()) {
        resolved = Json::Array();
        for (const Json& item : json.Items()) resolved.Add(ResolveNames(item));
    } else if (json.IsObject()) {
        resolved = Json::Object();
        for (const auto& [key, value] : json.Members()) {
            resolved.Set(key.starts_with('@') ? ToText(IdOf(key, value)) : key, ResolveNames(value));
        }
    }
    return resolved.PlaceAt(json);
}

int LevelFileReader::IdOf(std::string_view name, const Json& place) const {
    if (name.starts_with('@')) name.remove_prefix(1);
    if (const int id = _piece.IdOf(name); id >= 0) return id;
    const int id = TryParseInt(name).value_or(ElementReference::kNone);
    if (id < 0 || id >= std::ssize(_elements)) place.Fail(fmt::format("there is no component \"{}\"", name));
    return id;
}

}  // namespace Varkel
