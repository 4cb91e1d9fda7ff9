/*
 * Drives a carried character along a row of doors and breaks one with each accepted tap. FUpdate
 * does the work: it takes the character, pulls the hand toward `handPos` in each step and reads
 * taps once the opening wait is over. Hit opens the door at `_currentTapCount` and moves `handPos`
 * level with it, so the same pull carries hand and character onward. The last tap sets Complete,
 * which stops FUpdate from driving the hand or taking anybody else.
 */
#include "fatalities/stations/bully.h"

#include <stdexcept>

#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Bully::HoldModule, rightLegPos, leftLegPos, handPos, pullFactor);
VARKEL_FIELDS(Bully::HitModule, tapCount, hitCooldown);
VARKEL_FIELDS(Bully, holdModule, hitModule, doors, goal);

namespace {

// Ten degrees every hundredth of a second: the 89 degrees from 270 to 359 take nine turns, about a
// tenth of a second.
constexpr float kLeafStepDegrees = 10;
constexpr float kLeafInterval = 0.01f;
constexpr char kTurnLeaf[] = "TurnLeaf";

void PullToward(Rigidbody& body, const Transform& anchor, float factor) {
    // Speed in proportion to distance: with a factor of 5, a body 0.4 away moves at 2 a second and
    // slows as it arrives.
    body.SetVelocity((anchor.Position() - body.Position()) * factor);
}

}  // namespace

void Bully::OnAfterDeserialize() const {
    // Hit uses the tap count as an index into the doors, so a shorter list would be read past its
    // end. Spare doors are allowed and stay unbroken.
    if (static_cast<int>(doors.size()) < hitModule.tapCount) {
        throw std::invalid_argument("a door-bully station needs a door for every tap");
    }
}

void Bully::Init(const BaseComponent::InitArgs&) {
    _mode = Mode::Hit;
}

void Bully::FUpdate() {
    if (!HasCharacter() && _mode != Mode::Complete && TakeCarriedCharacter()) StartGame();
    if (!HasCharacter() || _mode == Mode::Complete) return;
    PullToward(Hand().Body(), *holdModule.handPos, holdModule.pullFactor);
    if (_canHold) {
        PullToward(Victim().bodyReferences.LeftLeg(), *holdModule.leftLegPos, holdModule.pullFactor);
        PullToward(Victim().bodyReferences.RightLeg(), *holdModule.rightLegPos, holdModule.pullFactor);
    }
    if (_mode == Mode::Hit) TapStep();
}

void Bully::StartGame() {
    // The hand keeps the character: it is driven along the row with it.
    TakeFigure(HandAway::Holding);
    _handWasKinematic = Hand().Body().IsKinematic();
    // A kinematic body is not moved by its velocity, and PullToward sets nothing else. The earlier
    // setting is kept for FinishGame to put back.
    Hand().Body().SetKinematic(false);
    _canHold = true;
    Hand().GetTransform().SetRotation(holdModule.handPos->Rotation());
    _mode = Mode::Hit;
    _temphitCooldown = hitModule.hitCooldown;
    _canHit = false;
    Victim().SwitchMode(HoldableCharacter::Mode::Busy);
    ShowHint(true);
    if (auto* own = GetComponent<Collider>()) own->SetEnabled(false);
    goal = {0, 270, 0};
    for (const Ref<Transform>& door : doors) {
        for (int child = 0; child < 2 && child < door->ChildCount(); ++child) {
            // Minus 90 is the same heading as the 270 in `goal`, so the leaves start out where the
            // goal is.
            door->GetChild(child).SetEulerAngles({0, -90, 0});
        }
    }
    _currentTapCount = 0;
}

void Bully::TapStep() {
    // Taps are not read during the wait, so the press that brought the character in need not break
    // the first door.
    if (!_canHit) {
        _temphitCooldown -= Time::PhysicsDelta();
        if (_temphitCooldown <= 0) _canHit = true;
        return;
    }
    if (Tapped()) Hit();
}

void Bully::Hit() {
    Transform& door = *doors[_currentTapCount];
    door.GetChild(0).GetSceneObject().SetActive(false);
    Transform& leaf = door.GetChild(1);
    leaf.GetSceneObject().SetActive(true);
    if (auto* splinters = door.Parent()->GetComponentInChildren<AReusableItem>()) splinters->Play();
    goal = {0, 359, 0};
    _lastLeaf = leaf;
    // There is one timer and one `_lastLeaf`: without the cancel, a quick second tap would leave
    // two timers turning the new leaf.
    CancelInvoke(kTurnLeaf);
    InvokeRepeating(kTurnLeaf, 0, kLeafInterval, [this] { TurnLeaf(); });
    Transform& handPos = *holdModule.handPos;
    const Vector3 at = handPos.Position();
    // Only z changes, so the row of doors has to run along the world's z axis.
    handPos.SetPosition({at.x, at.y, door.Position().z});
    ++_currentTapCount;
    if (_currentTapCount >= hitModule.tapCount) {
        Hand().ReleaseObject();
        _mode = Mode::Complete;
        _canHit = false;
        FinishGame();
    }
}

void Bully::TurnLeaf() {
    const Vector3 now = _lastLeaf->EulerAngles();
    const Vector3 next{MoveTowardsAngle(now.x, goal.x, kLeafStepDegrees),
                       MoveTowardsAngle(now.y, goal.y, kLeafStepDegrees),
                       MoveTowardsAngle(now.z, goal.z, kLeafStepDegrees)};
    _lastLeaf->SetEulerAngles(next);
    // Compared as angle differences, so that minus 90 and 270 count as equal, with a small
    // tolerance for rounding.
    const bool there = std::abs(DeltaAngle(next.x, goal.x)) < 0.01f && std::abs(DeltaAngle(next.y, goal.y)) < 0.01f &&
                       std::abs(DeltaAngle(next.z, goal.z)) < 0.01f;
    if (there) CancelInvoke(kTurnLeaf);
}

void Bully::FinishGame() {
    _canHold = false;
    // Nothing drives the hand any more: it hovers as it did before, and two seconds on comes back facing the way it
    // came.
    Hand().Body().SetKinematic(_handWasKinematic);
    Finish(2, {.handAt = &Hand().GetTransform()});
    // Comes last, after the hand has been restored and Finish called; from here HasCharacter no
    // longer holds.
    ForgetCharacter();
}

}  // namespace Varkel::Kolvark
