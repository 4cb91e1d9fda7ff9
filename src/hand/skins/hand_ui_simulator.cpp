/*
 * Connects a menu to a live hand preview. `Prepare` builds the rig once, then on each call hands
 * it the menu's current context and resets its turns, so it must run before `SetSkinIndex`.
 */
#include "hand/skins/hand_ui_simulator.h"

#include "flow/menus/menu_manager.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "meta/previews/skin_preview.h"
#include "meta/quests/quest_progress.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {
namespace {

constexpr Vector3 kOutOfSight{1000, 0, 0};

}  // namespace

VARKEL_FIELDS(HandUISimulator, skinPreviewRes);

SkinPreview* HandUISimulator::GetSkinPreview() const {
    return _skinPreview.Get();
}

void HandUISimulator::Prepare(BaseMenu& menu) {
    if (!_skinPreview) {
        _skinPreview = Instantiate(*skinPreviewRes, kOutOfSight, kIdentity);
        Adopt(_skinPreview->GetSceneObject(), *_skinPreview->previewCamera,
              {_skinPreview->skinManager->skinAnchor.Get()});
    }
    const MenuManager& flow = menu.Flow();
    // Looked up anew each time; without a current player it is null and turning counts toward
    // nothing.
    questProgress = flow.CurrentPlayer() ? QuestProgress::Get(*flow.CurrentPlayer()) : nullptr;
    _skinPreview->InitSkinManager(flow.Context());
    ResetTurntables();
}

void HandUISimulator::SetSkinIndex(int index) {
    _skinPreview->SetSkinIndex(index);
}

void HandUISimulator::OnTurned() {
    // Runs for each drag event that turned the model, so one long swipe adds 1 many times.
    if (questProgress) questProgress->UpdateQuestsImmediately({"quest_rotate_on_shop", 1});
}

}  // namespace Varkel::Kolvark
