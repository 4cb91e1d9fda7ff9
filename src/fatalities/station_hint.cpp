#include "fatalities/station_hint.h"

#include "hand/weapons/power_up_menu.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {
namespace {

/// A panel that has not gone by then is not on its way out, and the sign shows over it.
constexpr float kLongestWaitSeconds = 0.5f;

}  // namespace

VARKEL_FIELDS(StationHint, sign, group, fadeSeconds);

void StationHint::OnPlay() {
    ParticleEffect::OnPlay();
    sign->SetActive(true);
    if (!group) return;
    group->alpha = 0;
    _shownFor = 0;
    _panels.clear();
    for (PowerUpMenu* panel : Scene::FindAll<PowerUpMenu>()) {
        if (panel->IsActiveAndEnabled() && panel->CurrentState() != BaseMenu::State::Closed)
            _panels.emplace_back(panel);
    }
}

void StationHint::OnFrame() {
    if (!group || !sign->ActiveSelf()) return;
    _shownFor += Time::UnscaledDelta();
    if (PanelsOnTheirWay()) return;
    group->alpha = fadeSeconds > 0 ? MoveTowards(group->alpha, 1.f, Time::UnscaledDelta() / fadeSeconds) : 1;
}

bool StationHint::PanelsOnTheirWay() const {
    if (_shownFor >= kLongestWaitSeconds) return false;
    return std::ranges::any_of(_panels, [](const Ref<PowerUpMenu>& panel) {
        return panel && panel->IsActiveAndEnabled() && panel->CurrentState() != BaseMenu::State::Closed;
    });
}

void StationHint::Stop() {
    ParticleEffect::Stop();
    sign->SetActive(false);
}

void StationHint::StopImmediately() {
    ParticleEffect::StopImmediately();
    sign->SetActive(false);
}

}  // namespace Varkel::Kolvark
