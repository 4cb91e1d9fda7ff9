#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class PowerUpMenu;

/// On a stand that shows off a weapon: each time the weapons panel opens, its strip scrolls to bring the button of
/// that weapon into view, so that a level that brings a weapon has its button at hand, however many weapons the
/// player owns.
class WeaponInView : public Behaviour {
    VARKEL_TYPE(WeaponInView, Behaviour);

    /// Its children are the models on show, named after their weapons.
    Ref<Transform> model;

private:
    void OnFrame() override;

    Ref<PowerUpMenu> _scrolledFor;  // The panel that is open and has been scrolled, if any.
};

}  // namespace Varkel::Kolvark
