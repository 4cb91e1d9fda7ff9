/*
 * Builds one preview rig far from the origin, hands its camera and anchors to the base class, and
 * swaps the model on it for each item. SetItem needs the rig that Prepare makes, while SetActive
 * does nothing before then.
 */
#include "meta/previews/item_ui_3d_simulator.h"

#include "meta/menu_tools.h"
#include "meta/previews/item_preview.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {
namespace {

constexpr Vector3 kOutOfSight{100000, 0, 0};
// Each set keeps its model in a different content slot of the item.
constexpr int kSkinModel = 0;
constexpr int kWeaponModel = 4;

}  // namespace

VARKEL_FIELDS(ItemUI3DSimulator, skinPreviewRes);

void ItemUI3DSimulator::Prepare(BaseMenu&) {
    if (!skinPreview) {
        skinPreview = Instantiate(*skinPreviewRes, kOutOfSight, kIdentity);
        Adopt(skinPreview->GetSceneObject(), *skinPreview->previewCamera,
              {skinPreview->skinAnchor.Get(), skinPreview->weaponAnchor.Get()});
    }
    ResetTurntables();
}

void ItemUI3DSimulator::SetActive(bool active) {
    if (skinPreview) SetShown(*skinPreview, active);
}

void ItemUI3DSimulator::SetItem(const ItemSet::ItemPath& item) {
    // Both anchors are emptied, so a weapon does not join the skin shown before it.
    DestroyChildren(*skinPreview->skinAnchor);
    DestroyChildren(*skinPreview->weaponAnchor);
    const auto show = [&](int content, const Transform& anchor) {
        if (const auto* model = item.GetItem().TryGetContent<SceneObject>(content)) InstantiateAtOrigin(*model, anchor);
    };
    if (item.set->Name() == "WeaponSet") show(kWeaponModel, *skinPreview->weaponAnchor);
    if (item.set->Name() == "skin set") show(kSkinModel, *skinPreview->skinAnchor);
}

}  // namespace Varkel::Kolvark
