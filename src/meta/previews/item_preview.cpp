/*
 * Switches the rig's camera to orthographic sorting of transparent parts as soon as the rig is
 * created.
 */
#include "meta/previews/item_preview.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ItemPreview, previewCamera, skinAnchor, weaponAnchor);

void ItemPreview::OnCreate() {
    previewCamera->transparencySortMode = TransparencySortMode::Orthographic;
}

}  // namespace Varkel::Kolvark
