#pragma once

#include "core/glue/notifiers.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {
class Canvas;
class Material;

}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;

/// A row of pips over a character's head: the damage of its weapon or, unarmed, of holding it for too long.
class CharacterHeadBar : public Behaviour, public IOnVisibleListener {
    VARKEL_TYPE(CharacterHeadBar, Behaviour);

    Ref<Canvas> canvas;
    UICollection<UIItem> damageBar;
    Ref<Material> materialWhileHolded;
    Ref<Material> materialWhileNotHolded;

    /// Puts the bar on the character's head. It sleeps while that is off screen.
    void Init(HoldableCharacter& character);
    /// Not for the dead, nor for one who is carried while the hand or a station is at work.
    bool ShouldBeVisible() const;

private:
    void OnPhysicsStep() override;
    void OnBecomeVisible(BecomeVisibleCallback&) override { SetAwake(true); }
    void OnBecomeInvisible(BecomeVisibleCallback&) override { SetAwake(false); }
    void SetAwake(bool awake);
    int PipCount() const;

    Ref<HoldableCharacter> _character;
    Ref<Transform> _parent;
    Vector3 _localPosition = kZero;
};

}  // namespace Varkel::Kolvark
