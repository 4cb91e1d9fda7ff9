/*
 * Keeps a separately animated hand model looking like the player's hand. On enabling and in each
 * frame it compares the id shown by the hand's skin manager with the one it wears, and on a
 * difference removes the old parts and merges the new skin's hierarchy into its own by name. Two
 * lists record what was added and what was hidden, which is all that undressing needs.
 */
#include "hand/skins/hand_model_dresser.h"

#include "control/game_component.h"
#include "flow/items/item_set.h"
#include "hand/hand_character.h"
#include "hand/skins/hand_skin_manager.h"
#include "hand/skins/skins.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/describe.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {
namespace {

/// A part that is seen, as opposed to a bone that only carries others.
bool IsSeen(const SceneObject& part) {
    return part.GetComponent<Renderer>() || part.GetComponent<ParticleSystem>();
}

Transform* ChildNamed(const Transform& parent, std::string_view name) {
    for (Transform* child : parent.Children()) {
        if (child->GetSceneObject().Name() == name) return child;
    }
    return nullptr;
}

}  // namespace

VARKEL_FIELDS(HandModelDresser, hand);

void HandModelDresser::OnEnable() {
    Refresh();
}

void HandModelDresser::OnFrame() {
    Refresh();
}

// Looks the hand up through the level player above this model until one is found, then keeps it.
// Returns null until that hand has started, so `Refresh` simply tries again in the next frame.
HandCharacter* HandModelDresser::PlayersHand() {
    if (!hand) {
        const auto* player = GetComponentInParent<LevelPlayer>();
        const GameComponent::Data* game = player ? GameComponent::GetForPlayer(*player) : nullptr;
        if (HandCharacter* found = game ? game->Hand() : nullptr) hand = *found;
    }
    return hand && hand->HasStarted() ? hand.Get() : nullptr;
}

void HandModelDresser::Refresh() {
    const HandCharacter* player = PlayersHand();
    const HandSkinManager* skins = player ? player->GetComponent<HandSkinManager>() : nullptr;
    if (!skins || skins->ShownIndex() == _dressedIndex) return;

    // A skin that the catalogue lacks leaves the hand in the one it had, and so this model too.
    const SceneObject* skin = Skins::Find(*skins->skinSet, skins->ShownIndex());
    if (!skin) return;
    // Comes before the new id is stored, since undressing resets it to -1.
    Undress();
    _dressedIndex = skins->ShownIndex();
    Dress(skin->GetTransform(), GetTransform());
}

// Walks both hierarchies together. A bone found in both is only descended into; a visible part, or
// one the model lacks, is copied with everything below it. A ring under a shared wrist bone thus
// ends up under the model's own wrist.
void HandModelDresser::Dress(const Transform& skin, Transform& model) {
    for (const Transform* part : skin.Children()) {
        const SceneObject& look = part->GetSceneObject();
        Transform* own = ChildNamed(model, look.Name());
        if (own && !IsSeen(look)) {
            Dress(*part, *own);
            continue;
        }
        // Its skinned meshes find their bones by name, in this model's rig.
        _worn.emplace_back(Instantiate(look, Placement{&model}));
        // A part that was already hidden is not recorded, or undressing would reveal something the
        // skin never covered.
        if (own && own->GetSceneObject().ActiveSelf()) {
            own->GetSceneObject().SetActive(false);
            _covered.emplace_back(own->GetSceneObject());
        }
    }
}

void HandModelDresser::Undress() {
    for (const Ref<SceneObject>& part : std::exchange(_worn, {})) {
        // At once, so that no old copy is among the children that `Dress` then searches by name.
        if (part) part->DestroyImmediate();
    }
    for (const Ref<SceneObject>& part : std::exchange(_covered, {})) {
        if (part) part->SetActive(true);
    }
    _dressedIndex = -1;
}

}  // namespace Varkel::Kolvark
