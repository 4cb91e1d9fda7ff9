/*
 * Runs the payment at a cash machine, from the hand's entry to its release. `AtmGate::Enter` pins
 * the hand and starts a physics routine, whose `Update` holds the hand and its bills in place
 * while the deposit animation plays. `ATM::DepositMoney` spends the bills through `ATMHand` and
 * leaves the result in two flags on the machine. `Update` polls these flags and either hands over
 * to the owning machine or schedules `DeclineRelease`; the gate's `_flag` makes it act on the
 * result once. After a hand-over the gate keeps its hold until `ReleaseHand` is called.
 */
#include "machines/gate/atm.h"

#include "core/effects/a_reusable_item.h"
#include "core/scheduling/routine_manager.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/material_properties.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ATMCurtain, animator, open, close);
VARKEL_FIELDS(ATMHand, moneyPrefab, moneyHolder, handBasic);
VARKEL_DESCRIBE(ATM) {
    VARKEL_STORE(atmScreenMat, atmBaseSprite, atmSuccessSprite, atmFailSprite, screen, handHolder, moneyHolder,
                 handAnimator, fatalityCost, atmCamera, atmCurtain, waitForCurtainOpenTime,
                 handAtmMoneyDepositAnimation, handAtmScreenClickAnimation, tikEffect, angryEffect);
    VARKEL_METHODS(DepositMoney, HideMoney, PlayHandAtmScreenClickAnimation, ATMSectionFinished);
}
VARKEL_FIELDS(AtmGate);

namespace {

/// Seconds on the hand's frame time before its idle pose changes and its bills move to it.
constexpr float kIdleDelay = 0.3f;
constexpr float kHolderDelay = 0.5f;
/// Seconds from a decline to the angry hand getting its input back, and to the gate letting it go.
constexpr float kAngryDelay = 1;
constexpr float kDeclineReleaseDelay = 2.5f;
/// Seconds from the end of the machine's scene to the curtain closing.
constexpr float kCurtainCloseDelay = 1;
/// The idle pose of a hand carrying bills is its third hold.
constexpr size_t kBillsHold = 2;

}  // namespace

void ATMCurtain::PlayCurtainAnimation(AnimatorId state) const {
    animator->Play(state);
}

// The hand's own component wins over the carried weapon's. One that has not found its hand yet is
// bound here, so its bills are counted before the caller gets it.
ATMHand* ATMHand::Of(HandCharacter& hand) {
    auto* own = hand.GetComponent<ATMHand>();
    if (!own && hand.EquippedWeapon()) own = hand.EquippedWeapon()->GetComponent<ATMHand>();
    if (own && !own->_bound) own->Bind(hand);
    return own;
}

void ATMHand::OnEnable() {
    if (_bound) return;
    auto* hand = GetComponentInParent<HandCharacter>();
    // `_bound` stays false without a hand, so a later enable or a call to `Of` can still bind the
    // component. Once bound, enabling it again leaves the bill list alone.
    if (!hand) return;
    _bound = true;
    _hand = hand;
    MoneyInit();
}

void ATMHand::OnFirstFrame() {
    // The hand knows its level from its first frame on.
    if (_hand) Settle();
}

void ATMHand::Bind(HandCharacter& hand) {
    _bound = true;
    _hand = hand;
    MoneyInit();
    Settle();
}

// Needs `_hand`. The pose changes after 0.3 s and the bills move after 0.5 s; each action holds a
// Ref and does nothing if the component is gone by then.
void ATMHand::Settle() {
    RoutineManager& frames = _hand->Player().GetRoutineManager();
    frames.DoAction(
        [self = Ref(this)] {
            if (self) self->HandIdleAnimation();
        },
        kIdleDelay);
    frames.DoAction(
        [self = Ref(this)] {
            if (self) self->SetMoneysTransform();
        },
        kHolderDelay);
}

// Hidden children are left out, so this must run while the carried bills are shown: right after
// `HideAllMoney` it would count none of them. The list and the count are set together here and
// shrink together in `DestroyLast`; the index loops below rely on the two being equal.
void ATMHand::MoneyInit() {
    moneyList.clear();
    if (moneyHolder) {
        for (int i = 0; i < moneyHolder->ChildCount(); ++i) {
            Transform& bill = moneyHolder->GetChild(i);
            if (bill.GetSceneObject().ActiveSelf()) moneyList.emplace_back(&bill);
        }
    }
    _maximumMoneyCount = _currentMoneyCount = static_cast<int>(moneyList.size());
}

bool ATMHand::HasBills() const {
    if (!moneyHolder) return false;
    for (int i = 0; i < moneyHolder->ChildCount(); ++i) {
        if (moneyHolder->GetChild(i).GetSceneObject().ActiveSelf()) return true;
    }
    return false;
}

void ATMHand::HandIdleAnimation() const {
    if (!_hand) return;
    const std::vector<AnimatorId>& holds = _hand->animationModule.holdAnims;
    // With fewer than three holds the idle pose is left as it is.
    if (holds.size() > kBillsHold) _hand->animationModule.OverrideIdleAnim(holds[kBillsHold]);
}

void ATMHand::SetMoneysTransform() const {
    if (moneyHolder && handBasic) moneyHolder->SetParent(handBasic.Get());
}

void ATMHand::HideAllMoney() const {
    for (int i = 0; i < _currentMoneyCount; ++i) {
        if (moneyList[i]) moneyList[i]->GetSceneObject().SetActive(false);
    }
}

void ATMHand::ShowAllMoney() const {
    for (int i = 0; i < _currentMoneyCount; ++i) {
        if (moneyList[i]) moneyList[i]->GetSceneObject().SetActive(true);
    }
}

void ATMHand::ShowDepositMoney(int count) const {
    HideAllMoney();
    // This test keeps the loop inside the list: with 2 bills and a `count` of 3, `i` would run
    // down to -1. With 5 bills and a `count` of 2 it takes the values 4 and 3.
    if (_currentMoneyCount < count) return ShowAllMoney();
    for (int i = _currentMoneyCount - 1; i >= _currentMoneyCount - count; --i) {
        if (moneyList[i]) moneyList[i]->GetSceneObject().SetActive(true);
    }
}

std::vector<Ref<Transform>> ATMHand::DepositMoneys() const {
    std::vector<Ref<Transform>> shown;
    for (int i = 0; i < _currentMoneyCount; ++i) {
        if (moneyList[i] && moneyList[i]->GetSceneObject().ActiveSelf()) shown.push_back(moneyList[i]);
    }
    return shown;
}

// `count` must not exceed the bills left, as `back()` needs a non-empty list; `SpendMoney` checks
// this before both calls.
void ATMHand::DestroyLast(int count) {
    for (int i = 0; i < count; ++i) {
        if (moneyList.back()) moneyList.back()->GetSceneObject().Destroy();
        moneyList.pop_back();
    }
    _currentMoneyCount -= count;
}

// Takes bills from the end of the list, the same ones that `ShowDepositMoney` shows for an equal
// `count`. With 3 bills and a `count` of 5, all 3 are lost and the payment still fails.
bool ATMHand::SpendMoney(int count) {
    if (_currentMoneyCount < count) {
        DestroyLast(_currentMoneyCount);
        HandAngryAnimation();
        return false;
    }
    DestroyLast(count);
    return true;
}

void ATMHand::HandAngryAnimation() const {
    if (!_hand) return;
    _hand->Player().GetRoutineManager().DoAction(
        [hand = _hand] {
            if (!hand) return;
            hand->SetInputHandlingDisabled(false);
            hand->animationModule.OverrideIdleAnim(hand->animationModule.angryAnim);
        },
        kAngryDelay);
}

// Valid only after `Init` has set the hand.
BaseLevelPlayer& ATM::Player() const {
    return _hand->Player();
}

const std::string& ATM::Name() const {
    return kNoName;
}

void ATM::SetName(std::string /*name*/) {
    throw InvalidOperationError("The method or operation is not implemented.");
}

void ATM::OnCreate() {
    // The screen's pictures change with the payment: on a copy of its own, so that no other level sees them.
    if (screen) {
        Material& own = screen->GetMaterial();
        atmScreenMat = own;
    }
}

void ATM::Init(HandCharacter& handCharacter) {
    // Set before the camera helper is given this machine, because `Player` reads it.
    _hand = handCharacter;
    _atmHand = ATMHand::Of(handCharacter);
    // The bills were picked up on the way here: they are counted as the hand arrives.
    if (_atmHand) _atmHand->MoneyInit();
    atmCamera->SetActive(*this, true, false);
}

void ATM::ShowDepositMoney() const {
    if (_atmHand) _atmHand->ShowDepositMoney(fatalityCost);
}

void ATM::PlayHandAtmMoneyDepositAnimation() const {
    handAnimator->Play(handAtmMoneyDepositAnimation);
}

void ATM::PlayHandAtmScreenClickAnimation() {
    handAnimator->Play(handAtmScreenClickAnimation);
}

void ATM::HideMoney() {
    if (_atmHand) _atmHand->HideAllMoney();
}

// On success the section is finished only after `waitForCurtainOpenTime`, so the hand stays pinned
// while the curtain opens. A decline is flagged at once.
void ATM::DepositMoney() {
    if (!_atmHand) return;
    if (_atmHand->SpendMoney(fatalityCost)) {
        AtmScreenChange(ATMScreen::Accept);
        if (tikEffect) tikEffect->Play();
        atmCurtain->PlayCurtainAnimation(atmCurtain->open);
        _hand->Player().GetFixedRoutineManager().DoAction(
            [self = Ref(this)] {
                if (self) self->atmSectionIsFinished = true;
            },
            waitForCurtainOpenTime);
        return;
    }
    AtmScreenChange(ATMScreen::Decline);
    atmSectionIsFinished = true;
    _atmDecline = true;
    if (angryEffect) angryEffect->Play();
}

void ATM::AtmScreenChange(ATMScreen screenState) {
    const Ref<Sprite>* picture = nullptr;
    switch (screenState) {
        case ATMScreen::Base: picture = &atmBaseSprite; break;
        case ATMScreen::Accept: picture = &atmSuccessSprite; break;
        case ATMScreen::Decline: picture = &atmFailSprite; break;
        default: return;
    }
    // Recorded even when the picture or the material is missing, so `Screen` follows the payment
    // and not the texture.
    _screen = screenState;
    if (atmScreenMat && *picture) atmScreenMat->SetTexture(kMainTextureProperty, (*picture)->texture);
    // Going back to the base screen also shows the bills that the deposit hid: with 5 bills and a
    // cost of 2, the remaining 3 reappear.
    if (screenState == ATMScreen::Base) ShowCurrentMoney();
}

void ATM::ShowCurrentMoney() const {
    if (_atmHand) _atmHand->ShowAllMoney();
}

void ATM::OnDestroy() {
    AtmScreenChange(ATMScreen::Base);
}

// The `HandCharacter` must be on the collider's own object.
bool AtmGate::Enter(Collider& other, ATM& atm, Collider* atmCollider, const Steps& steps, RoutineManager& physics) {
    auto* hand = other.GetSceneObject().GetComponent<HandCharacter>();
    // A hand already at the gate, or a payment already settled, is not taken again: it would pay twice.
    if (!hand || _hand || _flag) return false;
    _hand = hand;
    hand->Body().SetKinematic(true);
    hand->SetInputHandlingDisabled(true);
    atm.Init(*hand);
    _atmHand = atm.Hand();
    atm.ShowDepositMoney();
    atm.PlayHandAtmMoneyDepositAnimation();
    // Read after `ShowDepositMoney` has hidden the other bills, so the list holds just those about
    // to be paid.
    depositMoneys = _atmHand ? _atmHand->DepositMoneys() : std::vector<Ref<Transform>>{};
    physics.DoRoutine([this, gate = Ref(&atm), collider = Ref(atmCollider), steps, &physics] {
        if (gate) Update(*gate, collider.Get(), steps, physics);
    });
    return true;
}

// A decline must be tested first: it sets `atmSectionIsFinished` too, and `_flag`, raised here,
// makes the next block return before the hand-over. On success `_flag` is still false there, so
// the camera is let go and `handOver` runs once. Until either happens, each pass puts the hand and
// bills back on their holders.
void AtmGate::Update(ATM& atm, Collider* atmCollider, const Steps& steps, RoutineManager& physics) {
    if (atm.AtmDecline() && !_flag) {
        _flag = true;
        physics.DoAction(
            [this, gate = Ref(&atm), collider = Ref(atmCollider)] {
                if (gate) DeclineRelease(*gate, collider.Get());
            },
            kDeclineReleaseDelay);
    }
    if (atm.AtmSectionIsFinished() || atm.AtmDecline()) {
        if (_flag) return;
        _flag = true;
        atm.atmCamera->SetActive(atm, false, false);
        if (steps.handOver) steps.handOver();
        return;
    }
    if (_hand) _hand->GetTransform().SetPose(atm.handHolder->GetPose());
    for (const Ref<Transform>& bill : depositMoneys) {
        // The listed bills are spent together, so the first one gone ends the loop.
        if (!bill) break;
        bill->SetPose(atm.moneyHolder->GetPose());
    }
}

// `_flag` stays set, so `Enter` takes no further hand after a decline.
void AtmGate::DeclineRelease(ATM& atm, Collider* atmCollider) {
    atm.atmCamera->SetActive(atm, false, false);
    if (atmCollider) atmCollider->SetEnabled(false);
    _started = false;
    FreeHand();
    atm.AtmScreenChange(ATMScreen::Base);
}

// Undoes the two holds that `Enter` put on the hand, then forgets it.
void AtmGate::FreeHand() {
    if (_hand) {
        _hand->Body().SetKinematic(false);
        _hand->SetInputHandlingDisabled(false);
    }
    _hand = nullptr;
}

// The turn must come before `FreeHand`, which clears `_hand`. The move direction is updated after
// the rotation, so that it can follow the new facing.
void AtmGate::ReleaseHand(ATM& atm, bool turnBack) {
    if (_hand && turnBack) {
        Transform& transform = _hand->GetTransform();
        transform.SetRotation(LookRotation(-transform.Forward()));
        _hand->moveModule.UpdateDirection(*_hand);
    }
    FreeHand();
    atm.AtmScreenChange(ATMScreen::Base);
}

// `helperOff` must not be empty, as it is called without a test. With a wait of 2, the curtain
// starts to close at 1 s and `helperOff` runs at about 3 s. If the machine is gone at the first
// step, neither happens.
void AtmGate::CloseLater(ATM& atm, RoutineManager& physics, float curtainCloseWaitTimeForEnd,
                         std::function<void()> helperOff) {
    physics.DoAction(
        [gate = Ref(&atm), &physics, curtainCloseWaitTimeForEnd, helperOff = std::move(helperOff)] {
            if (!gate) return;
            gate->atmCurtain->PlayCurtainAnimation(gate->atmCurtain->close);
            physics.DoAction([helperOff] { helperOff(); }, curtainCloseWaitTimeForEnd);
        },
        kCurtainCloseDelay);
}

}  // namespace Varkel::Kolvark
