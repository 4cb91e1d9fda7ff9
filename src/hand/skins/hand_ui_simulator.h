#pragma once

#include "flow/menus/base_menu.h"
#include "hand/skins/preview_image.h"

namespace Varkel::Kolvark {

class QuestProgress;
class SkinPreview;

/// Shows a hand skin live in a menu. Turning it counts toward a daily quest.
class HandUISimulator : public PreviewImage, public BaseMenu::IExtension {
    VARKEL_TYPE(HandUISimulator, PreviewImage);

    Ref<SkinPreview> skinPreviewRes;

    /// Null before the first `Prepare`.
    SkinPreview* GetSkinPreview() const;

    void Prepare(BaseMenu& menu) override;
    /// Negative for the equipped skin. Only after `Prepare`.
    void SetSkinIndex(int index);

private:
    void OnTurned() override;

    Ref<SkinPreview> _skinPreview;
    Ref<QuestProgress> questProgress;
};

}  // namespace Varkel::Kolvark
