/*
 * Swaps a character's materials between their own look and a shocked one. `EnsureInit` records the
 * colours of each mesh, and `MakeInsideOut` writes either the shock colour or the recorded ones
 * back, slot by slot.
 */
#include "characters/body/character_taser.h"

#include "characters/body/character_bones.h"
#include "characters/character/holdable_character.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"

namespace Varkel::Kolvark {
namespace {

constexpr const char* kCull = "_Cull";
constexpr const char* kColor = "_Color";
constexpr const char* kEmission = "_EmissionColor";

}  // namespace

VARKEL_FIELDS(CharacterTaser, _shockColor);

CharacterTaser& CharacterTaser::GetOrCreate(HoldableCharacter& character) {
    CharacterTaser* taser = character.GetComponent<CharacterTaser>();
    if (!taser) {
        taser = &character.GetSceneObject().AddComponent<CharacterTaser>();
        taser->_character = character;
    }
    if (!taser->_character) taser->_character = character;
    taser->EnsureInit();
    return *taser;
}

void CharacterTaser::EnsureInit() {
    // A filled list means that the colours are known. Collecting again during a shock would record
    // the shock colour as the original.
    if (!_renderers.empty()) return;
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->GetSceneObject().HasTag(CharacterBones::kBoneTag)) continue;
        _renderers.push_back(renderer);
        for (const Material* material : renderer->GetMaterials()) {
            // Both maps grow in step, so one slot number finds a material's colour and its
            // emission.
            _materialOriginalColors[&renderer->GetTransform()].push_back(material->GetColor(kColor));
            _materialOriginalEmissionColors[&renderer->GetTransform()].push_back(material->GetColor(kEmission));
        }
    }
}

void CharacterTaser::MakeInsideOut(bool isInsideOut) {
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        // A mesh may have been destroyed since it was collected.
        if (!renderer) continue;
        const std::vector<Color>& colors = _materialOriginalColors[&renderer->GetTransform()];
        const std::vector<Color>& emissions = _materialOriginalEmissionColors[&renderer->GetTransform()];
        const std::vector<Material*> materials = renderer->GetMaterials();
        for (size_t slot = 0; slot < materials.size() && slot < colors.size(); ++slot) {
            // Culling front faces leaves only the inner ones visible. Switching off sets back-face
            // culling, whatever the material had before.
            materials[slot]->SetFloat(kCull, static_cast<float>(isInsideOut ? CullMode::Front : CullMode::Back));
            materials[slot]->SetColor(kColor, isInsideOut ? _shockColor : colors[slot]);
            materials[slot]->SetColor(kEmission, isInsideOut ? _shockColor : emissions[slot]);
        }
    }
}

}  // namespace Varkel::Kolvark
