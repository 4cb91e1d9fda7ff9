/*
 * Passes skin choices on to the hand's skin manager, and sets orthographic sorting of transparent
 * parts at creation.
 */
#include "meta/previews/skin_preview.h"

#include "hand/skins/second_hand_skin_manager.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SkinPreview, previewCamera, skinManager, handAnimator);

void SkinPreview::OnCreate() {
    previewCamera->transparencySortMode = TransparencySortMode::Orthographic;
}

// The rig keeps no context of its own, so the caller supplies one for the skin manager.
void SkinPreview::InitSkinManager(AGameContext& context) {
    skinManager->Init(context);
}

void SkinPreview::SetSkinIndex(int index) {
    skinManager->OverrideItemIndex = index;
}

}  // namespace Varkel::Kolvark
