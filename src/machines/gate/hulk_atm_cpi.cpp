/*
 * Drives the giant's modes without the player. The paid hand sets isHulkStart, the next physics
 * step takes the figure and starts the catch, and a timer then calls for the smashes in place of
 * taps. Complete() clears the flag, after which the modes are updated just for the body the giant
 * may keep.
 */
#include "machines/gate/hulk_atm_cpi.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/base/errors.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HulkAtmCPI, atm, _chr, handAtmPos, atmCollider);

void HulkAtmCPI::Init(const BaseComponent::InitArgs& args) {
    if (!_chr) throw ArgumentNullError("HulkAtmCPI needs the figure that stands ready in it");
    _chr->Start(args);
    SetCharacter(*_chr);
}

void HulkAtmCPI::OnTriggerEnter(Collider& other) {
    _gate.Enter(other, *atm, atmCollider.Get(),
                {.handOver =
                     [this] {
                         if (atmCollider) atmCollider->SetEnabled(false);
                         isHulkStart = true;
                     }},
                Steps());
}

void HulkAtmCPI::FUpdate() {
    if (isHulkStart) {
        if (!Helper().IsActive()) {
            TakeFigure(HandAway::NoHand);
            Catch();
        }
        if (HasCharacter()) UpdateModes();
        return;
    }
    if (CurrentMode() == Mode::Complete) UpdateModes();
}

bool HulkAtmCPI::SmashCalledFor() {
    time += Time::PhysicsDelta();
    if (time < swingModule.hulkAttackTime) return false;
    // The clock restarts even if Attack() turns this smash down, so the next call comes a full
    // hulkAttackTime later.
    time = 0;
    return true;
}

void HulkAtmCPI::Complete() {
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
    // Has to be clear by the time the end sequence releases the helper; otherwise FUpdate() would
    // take the figure and catch it a second time.
    isHulkStart = false;
    // Turned round, the hand flies back out the way it came; the end sequence gives the level back.
    _gate.ReleaseHand(*atm);
}

}  // namespace Varkel::Kolvark
