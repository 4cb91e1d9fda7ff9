/*
 * Manages a renderer's material slots, reads them from content and reports when it comes into or
 * goes out of view. `materials` holds what is drawn; GetMaterial swaps a shared entry for a copy
 * and records that copy in `_ownMaterials`, so later calls find it again. Between OnEnable and
 * OnDisable the renderer is listed with `Graphics`.
 */
#include "platform/render/renderer.h"

#include "platform/assets/content_reader.h"
#include "platform/render/graphics.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
namespace {

// A string such as "#ff0000" is wrapped as an object with only "color" set, so it takes the same
// path as a written-out material.
Ref<Material> ReadMaterial(const Json& json, ContentReader& reader) {
    if (!json.IsString() || !json.AsString().starts_with('#')) return reader.Read<Ref<Material>>(json);
    Json painted = Json::Object().PlaceAt(json);
    painted.Set("color", json);
    return reader.Read<Ref<Material>>(painted);
}

}  // namespace

VARKEL_FIELDS(Renderer, materials, sortingOrder, castShadows, receiveShadows);

Material* Renderer::SharedMaterial(int slot) const {
    // A material borrowed from another renderer is destroyed with that one, but stays usable until the level closes.
    return slot >= 0 && slot < std::ssize(materials) ? static_cast<Material*>(materials[slot].Find()) : nullptr;
}

void Renderer::SetSharedMaterial(Ref<Material> material, int slot) {
    if (slot < 0) throw ArgumentOutOfRangeError("There is no such material slot.");
    // Setting slot 3 when there is one slot grows the list to four and leaves slots 1 and 2 empty.
    if (slot >= std::ssize(materials)) materials.resize(slot + 1);
    materials[slot] = material;
}

Material& Renderer::GetMaterial(int slot) {
    Material* shared = SharedMaterial(slot);
    // Looks for the material and not the slot, so an own copy that is put into a second slot is
    // returned there without being copied again.
    if (shared && std::count(_ownMaterials.begin(), _ownMaterials.end(), materials[slot]) > 0) return *shared;
    Material& own = NewOwned<Material>(*this, shared ? shared->Data() : MaterialData());
    if (shared) own.SetName(shared->Name());
    SetSharedMaterial(own, slot);
    _ownMaterials.emplace_back(own);
    return own;
}

std::vector<Material*> Renderer::GetMaterials() {
    // Slot 0 is asked for outside the loop because this call creates it when the list is empty.
    std::vector<Material*> own{&GetMaterial()};
    for (int slot = 1; slot < std::ssize(materials); ++slot) own.push_back(&GetMaterial(slot));
    return own;
}

void Renderer::ReadContent(const Json& json, ContentReader& reader) {
    reader.ReadFields(json, *this, {"material", "materials"});
    for (const auto& [key, value] : json.Members()) {
        // Both keys replace the whole list, so if both are present the later member wins.
        if (key == "material") materials = {ReadMaterial(value, reader)};
        if (key != "materials") continue;
        materials.clear();
        for (const Json& item : value.Items()) materials.push_back(ReadMaterial(item, reader));
    }
}

void Renderer::OnEnable() {
    Engine::Get<Graphics>()._renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Engine::Get<Graphics>()._renderers, this);
    // An inactive object hears nothing; it is told of any change once it is back.
    if (GetSceneObject().ActiveInHierarchy()) SetVisible(false);
}

void Renderer::SetVisible(bool isVisible) {
    // Broadcasts only when the value changes, so repeated calls with the same value are silent.
    if (std::exchange(_isVisible, isVisible) == isVisible) return;
    Behaviour::Broadcast(GetSceneObject(), isVisible ? &Behaviour::OnBecameVisible : &Behaviour::OnBecameInvisible);
}

}  // namespace Varkel
