/*
 * Stretches the carried character by its limbs and lets tapped parts go until the stretcher calls
 * OnResistEnd. A start by hand or by hammer goes through StretchCharacter and gives the striker
 * OnHit to call back. A tap picks a part and sends the striker there; the release comes later in
 * OnHit, which reads `selectedIndex` to know what was struck. The stretcher's pull and the taps
 * need the Resist state, which TakeTorso ends.
 */
#include "fatalities/stations/beast_tearing.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BeastTearing::BeastModule, animator, attack, idle, dance, laugh);
VARKEL_FIELDS(BeastTearing::HoldModule, holdPose, time);
VARKEL_FIELDS(BeastTearing, strechingModule);

namespace {

/// The hip follows the beast's hold at this many times its distance a second.
constexpr float kHoldGain = 3;

}  // namespace

void BeastTearing::BeastModule::PlayAnimation(AnimatorId state) const {
    if (animator) animator->Play(state);
}

void BeastTearing::HoldModule::StartHold(BeastTearing& station) const {
    HoldableCharacter& character = station.Victim();
    character.ragdoll->ApplyStun(kInfinity);
    // Sets a velocity in proportion to the distance left: a hip 0.5 from the hold moves at 1.5 a
    // second and slows as it nears. The character is kept as a Ref and tested, as it may be gone
    // before the time is up.
    station.Steps().DoRoutine(
        [&station, holdPose = holdPose, target = Ref(character)] {
            if (!target) return;
            Rigidbody& hip = target->bodyReferences.Hip();
            hip.SetVelocity(kHoldGain * (station.GetTransform().TransformPoint(holdPose) - hip.Position()));
        },
        time);
}

void BeastTearing::StretchCharacter() {
    HoldableCharacter& character = Victim();
    Hand().ReleaseObject();
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    character.ragdoll->ApplyStun(kFloatMax);
    character.ragdoll->SetEnabled(false);
    strechingModule.Init(character, GetTransform(), [this] { OnResistEnd(); });
    Helper().SetActive(*this, true);
    _state = State::Resist;
    _isFinished = false;
}

void BeastTearing::StartByHand(GrabBodyPartWithHand& grab, MeshCollider& col) {
    Transform& hand = Hand().GetTransform();
    StretchCharacter();
    // TurnHandAround multiplies by the same factor, so a scale of 1 goes to about 0.77 and back.
    // The two must stay paired, or the hand's size drifts.
    hand.SetLocalScale(hand.LocalScale() / kHandShrink);
    _lastInput = true;
    grab.Init(*this, [this] { OnHit(); });
    Hand().SetInputHandlingDisabled(true);
    Hand().Body().SetKinematic(false);
    col.SetConvex(false);
}

void BeastTearing::TakeTorso(const HoldModule& hold, float finishAfter, bool slam) {
    // Leaving Resist stops both the stretcher's pull and the taps, which would otherwise work
    // against the carry.
    _state = State::TakenByBeast;
    hold.StartHold(*this);
    // With no wait given, FinishCondition holds from here on, while the hip may still be on its
    // way.
    if (finishAfter > 0) {
        Steps().DoAction([this] { _isFinished = true; }, finishAfter);
    } else {
        _isFinished = true;
    }
    if (!slam) return;
    Sounds("slam").Play();
    Sounds("swingBody").Play();
}

void BeastTearing::DuringFatality() {
    if (_state == State::Resist) strechingModule.FUpdate();
}

void BeastTearing::TapByHand(GrabBodyPartWithHand& grab, std::string_view sound) {
    if (!Started() || _state != State::Resist || !HasCharacter() || !NewPress()) return;
    const int previous = selectedIndex;
    selectedIndex = PickPart();
    Rigidbody* part = PartAt(selectedIndex);
    if (part && grab.Hit(part->GetTransform())) {
        if (!sound.empty()) Sounds(sound).Play();
    } else {
        // The hand is still on its way to the earlier part, and OnHit must release that one, not
        // the new pick.
        selectedIndex = previous;
    }
}

void BeastTearing::StartByHammer(HammerModule& hammer) {
    StretchCharacter();
    hammer.Init(*this, [this] { OnHit(); });
}

void BeastTearing::TapByHammer(HammerModule& hammer) {
    if (!Started() || _state != State::Resist || !HasCharacter() || !NewPress()) return;
    selectedIndex = PickPart();
    if (Rigidbody* part = PartAt(selectedIndex)) hammer.Hit(part->Position());
}

void BeastTearing::TurnHandAround(bool growBack) const {
    Transform& hand = Hand().GetTransform();
    hand.SetForward(-hand.Forward());
    if (growBack) hand.SetLocalScale(hand.LocalScale() * kHandShrink);
}

// Call it once a frame at most: a second call finds the press already remembered and returns
// false.
bool BeastTearing::NewPress() {
    const bool pressed = Pressed();
    const bool before = std::exchange(_lastInput, pressed);
    return pressed && !before;
}

int BeastTearing::PickPart() const {
    return Random().Range(1, strechingModule.BodyTargetPairs().Count());
}

Rigidbody* BeastTearing::PartAt(int index) const {
    // Null for an index outside the list as well as for an entry whose body is gone, so callers
    // test the result and not the index.
    const auto& parts = strechingModule.BodyTargetPairs();
    return index >= 0 && index < parts.Count() ? parts.EntryAt(index).first.Get() : nullptr;
}

void BeastTearing::ReleaseSelected() {
    if (Rigidbody* part = PartAt(selectedIndex)) strechingModule.Release(*part);
    HoldableCharacter& character = Victim();
    character.PlayFace(character.faceAnimationModule.tearLimb);
}

}  // namespace Varkel::Kolvark
