/*
 * Observes hand models through a behaviour placed in the scene. HandsInView creates an object with
 * a Watcher on it, which examines the level's hand renderers late in a frame and adds to running
 * totals. The getters read those totals, which are never reset, so a new HandsInView is needed for
 * a fresh count. EquipSkin stands apart and changes the progress data.
 */
#include "support/hands_in_view.h"

#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "flow/progress/a_game_progress.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

const ItemSet& Skins() {
    return Assets::Load<ItemSet>("items/hand_skins");
}

/// Every skin recolours the same mesh, so its material tells them apart.
const Material* SkinMaterial(const SceneObject& model) {
    const Transform* skin = model.GetTransform().Find("Skin");
    const auto* renderer = skin ? skin->GetSceneObject().GetComponent<SkinnedMeshRenderer>() : nullptr;
    return renderer ? renderer->SharedMaterial() : nullptr;
}

std::string SkinNamed(const Material* material) {
    // Materials are compared by address, so a copy of a skin's material, even an identical one,
    // counts as none of the skins.
    for (const auto [id, item] : Skins().items.AllPairs()) {
        const auto* skin = item.TryGetContent<SceneObject>(0);
        if (skin && SkinMaterial(*skin) == material) return item.name;
    }
    return "none of the skins";
}

struct Watcher : Behaviour {
    void OnLateFrame() override {
        const BaseLevelPlayer* level = game->Flow().CurrentPlayer();
        if (!level) return;
        const Mesh& hand = Assets::Load<Mesh>("meshes/hand/skin");
        const GameComponent::Data* data = GameComponent::GetForPlayer(*level);
        // While this is null, a hand that is found counts as another's.
        const HandCharacter* players = data ? data->Hand() : nullptr;
        bool playersInView = false;
        bool anotherInView = false;
        for (const auto* renderer : level->GetComponentsInChildren<SkinnedMeshRenderer>()) {
            if (renderer->mesh.Get() != &hand || !renderer->Enabled()) continue;
            const bool isThePlayers = players && renderer->GetTransform().IsChildOf(players->GetTransform());
            // This and the skin's name are recorded before the position is looked at, so a hand
            // outside the picture counts for both.
            sawTheHiddenHand |= isThePlayers && !players->hideHandModule.Visible();
            skins.insert(SkinNamed(renderer->SharedMaterial()));
            const Vector3 onScreen = Camera::Main()->WorldToViewportPoint(renderer->GetBounds().center);
            // Behind the camera the projected x and y mean nothing, so such a hand must not reach
            // the heights.
            if (onScreen.z <= 0) continue;
            // Taken before the check of the edges: a hand at y = 1.2 raises this to 1.2 although
            // it is not in view. Hands on show count here as well.
            highest = std::max(highest, onScreen.y);
            if (isThePlayers) highestOfThePlayers = std::max(highestOfThePlayers, onScreen.y);
            const bool inView = onScreen.x >= 0 && onScreen.x <= 1 && onScreen.y >= 0 && onScreen.y <= 1;
            // The stands that show weapons off hold hands of their own all level long.
            const auto* shownOff = renderer->GetSceneObject().GetComponentInParent<BaseWeaponPowerUp>();
            if (isThePlayers)
                playersInView |= inView;
            else if (!shownOff || !shownOff->IsShownOnly())
                anotherInView |= inView;
        }
        // Both flags start afresh in a frame, so a hand that replaces the other from one frame to
        // the next does not count.
        sawTwoHandsAtOnce |= playersInView && anotherInView;
    }

    TestKolvark* game = nullptr;
    std::set<std::string> skins;
    bool sawTheHiddenHand = false;
    bool sawTwoHandsAtOnce = false;
    // Any real height exceeds this. It remains if no hand was ever in front of the camera.
    float highest = -kInfinity;
    float highestOfThePlayers = -kInfinity;
};

}  // namespace

void EquipSkin(TestKolvark& game, std::string_view name) {
    for (const auto [id, item] : Skins().items.AllPairs()) {
        if (item.name != name) continue;
        ItemSetData& owned = game.Progress().GetItemSet(Skins());
        // Added before it is equipped, so that the equipped skin is an owned one.
        owned.AddItem(id);
        owned.SetEquippedItem(id);
        game.RunSteps(1);
        return;
    }
    throw ArgumentError("There is no such skin.");
}

HandsInView::HandsInView(TestKolvark& game) : _watcher(SceneObject::Create("Hands in view")) {
    // A plain pointer, so the game must outlive the watcher.
    _watcher->AddComponent<Watcher>().game = &game;
}

HandsInView::~HandsInView() {
    // Destroyed at once, so that no later frame runs the watcher with its pointer to the game.
    if (_watcher) _watcher->DestroyImmediate();
}

const std::set<std::string>& HandsInView::Skins() const {
    // A reference to the watcher's own set: it grows as frames run, and must not be used after
    // this object is gone.
    return Ref(_watcher->GetComponent<Watcher>())->skins;
}

float HandsInView::Highest() const {
    return Ref(_watcher->GetComponent<Watcher>())->highest;
}

bool HandsInView::SawTheHiddenHand() const {
    return Ref(_watcher->GetComponent<Watcher>())->sawTheHiddenHand;
}

bool HandsInView::SawTwoHandsAtOnce() const {
    return Ref(_watcher->GetComponent<Watcher>())->sawTwoHandsAtOnce;
}

float HandsInView::HighestOfThePlayers() const {
    return Ref(_watcher->GetComponent<Watcher>())->highestOfThePlayers;
}

}  // namespace Varkel::Kolvark
