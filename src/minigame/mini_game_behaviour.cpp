/*
 * Carries a scene from the moment it takes a figure to the moment the hand and the level come
 * back. JoinLevel, SetHand and SetCharacter supply what the other steps work on, so they come
 * first. TakeFigure then makes the helper take the level, and Finish kills the figure and, after
 * the end sequence or a delay, goes through HandBackAt to HandBack. The helper and the hand can
 * each hold the hand's input off, so the order of the steps decides who switches it on again.
 */
#include "minigame/mini_game_behaviour.h"

#include "characters/character/holdable_character.h"
#include "control/controls.h"
#include "core/effects/a_reusable_item.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MiniGameBehaviour, fatalityEndSequence, hint, input, _name, _icon, _roundedIcon, _priority);

BaseLevelPlayer& MiniGameBehaviour::Player() const {
    // Until JoinLevel has run, the level is reached through the hand, so one of the two must be
    // set before anything asks for the player.
    return _player ? *_player : _hand->Player();
}

HoldableCharacter* MiniGameBehaviour::Character() const {
    return _character.Get();
}

HoldableCharacter& MiniGameBehaviour::Victim() const {
    return *_character;
}

HandCharacter& MiniGameBehaviour::Hand() const {
    return *_hand;
}

GameComponent::Data& MiniGameBehaviour::Game() const {
    // Looked up once and kept: a later JoinLevel with another player does not change it.
    if (!_game) _game = GameComponent::GetForPlayer(Player());
    return *_game;
}

Controls& MiniGameBehaviour::GetControls() const {
    return Game().GetControls();
}

MiniGameHelper& MiniGameBehaviour::Helper() const {
    if (!HasHelper()) throw NullReferenceError(Name() + " has no MiniGameHelper, neither set nor on its object");
    return *_helper;
}

bool MiniGameBehaviour::HasHelper() const {
    // Only a find is remembered. Without a helper each call looks again, so one added later is
    // still found.
    if (!_helper) {
        MiniGameHelper* set = HelperSetting();
        _helper = set ? set : GetComponent<MiniGameHelper>();
    }
    return static_cast<bool>(_helper);
}

FatalitySoundPlayer& MiniGameBehaviour::SoundPlayer() const {
    return FatalitySoundPlayer::For(*this);
}

FatalitySoundPlayer::AudioEffectGroup& MiniGameBehaviour::Sounds(std::string_view group) const {
    return SoundPlayer().Group(group, Name());
}

bool MiniGameBehaviour::Pressed() const {
    // The helper hears of the read before the controls are asked, since the first read after it
    // took the level is what brings up the hint.
    NoteTheInputRead();
    return GetControls().Pressed();
}

float MiniGameBehaviour::Steering() const {
    NoteTheInputRead();
    return GetControls().Input().x;
}

void MiniGameBehaviour::NoteTheInputRead() const {
    if (HasHelper()) _helper->OnInputRead();
}

void MiniGameBehaviour::ShowHint(bool shown) {
    // The search is made at most once; after a miss, later calls return at the next line.
    if (!hint && !std::exchange(_hintLookedFor, true)) hint = MiniGameHelper::HintOn(GetTransform());
    if (!hint) return;
    if (shown) {
        hint->Play();
    } else {
        hint->Stop();
    }
}

void MiniGameBehaviour::JoinLevel(BaseLevelPlayer& player) {
    _player = player;
}

void MiniGameBehaviour::SetHand(HandCharacter& hand) {
    _hand = hand;
}

void MiniGameBehaviour::SetCharacter(HoldableCharacter& character) {
    _character = character;
    // A figure that nobody carries leaves the earlier hand in place.
    if (HandCharacter* carrier = character.Carrier()) _hand = carrier;
}

// The order of helper and release decides who looks after the hand's input. The helper takes
// charge of it only if the figure still has a carrier when SetActive runs. HiddenAfterHelper
// therefore goes helper, hide, release, stun, while Hidden goes release, hide, input off, helper,
// stun.
void MiniGameBehaviour::TakeFigure(HandAway hand) {
    if (hand == HandAway::NoHand) {
        Helper().SetActive(*this, true);
        // The stun follows the helper, whose switch to Busy would end an earlier one.
        StunCharacter();
        return;
    }
    if (hand == HandAway::Holding) {
        Helper().SetActive(*this, true);
        return;
    }
    if (hand == HandAway::HiddenAfterHelper || hand == HandAway::HiddenAfterHelperAwake ||
        hand == HandAway::ShownAfterHelper) {
        Helper().SetActive(*this, true);
        if (hand == HandAway::ShownAfterHelper) return Hand().ReleaseObject();
        SetHandActive(false);
        Hand().ReleaseObject();
        if (hand == HandAway::HiddenAfterHelper) StunCharacter();
        return;
    }
    Hand().ReleaseObject();
    // The helper already has the level, so neither SetActive nor a stun follows.
    if (hand == HandAway::HiddenForTheScene) return SetHandActive(false);
    const bool shown = hand == HandAway::Shown || hand == HandAway::ShownAwake || hand == HandAway::ShownInFlight;
    if (!shown) SetHandActive(false);
    // The helper cannot do this, since nobody carries the figure any more.
    if (hand != HandAway::HiddenInFlight && hand != HandAway::ShownInFlight) Hand().SetInputHandlingDisabled(true);
    Helper().SetActive(*this, true);
    if (hand != HandAway::ShownAwake) StunCharacter();
}

void MiniGameBehaviour::HandFigureOn() {
    Helper().SetActive(*this, false);
    SetHandActive(false);
    // Needed besides the helper's own release, which switches the input on only for a hand that it
    // found carrying the figure.
    Hand().SetInputHandlingDisabled(false);
    GripByTheHead();
}

void MiniGameBehaviour::HandBack(GiveBack what) {
    // The hand first: what waits for the helper, such as the end of the level, may want it for itself.
    SetHandActive(true);
    GiveTheHandBack(what);
}

void MiniGameBehaviour::HandBack(const Pose& pose, GiveBack what) {
    SetHandActive(true);
    // The hand is placed before GiveTheHandBack, whose PutDown goes by where the hand is at that
    // moment.
    PlaceHand(pose);
    GiveTheHandBack(what);
}

void MiniGameBehaviour::GiveTheHandBack(GiveBack what) {
    if (what != GiveBack::TheSight) Hand().SetInputHandlingDisabled(false);
    // Where it is now it must not fly off the ground, nor be pulled back to where it was before the scene.
    Hand().gameAreaChecker.PutDown();
    if (what == GiveBack::Everything) Helper().SetActive(*this, false);
}

void MiniGameBehaviour::PutHandAway() const {
    Hand().SetInputHandlingDisabled(true);
    SetHandActive(false);
}

Pose MiniGameBehaviour::TurnedBack(Vector3 point) const {
    // Reads the hand's facing at the time of the call: a hand that came in along +z goes back
    // along -z. Ask before placing the hand, or a second call turns it round again.
    return {point, LookRotation(-Hand().GetTransform().Forward())};
}

void MiniGameBehaviour::Finish(Ending ending) {
    if (!ending.killWhenTheHandComesBack) Kill(ending.remains);
    // Read beforehand, because the call below moves `ending` into its callback and the order in
    // which arguments are evaluated is not fixed.
    const FatalityEndSequence::SlowDown slowDown = ending.slowDown;
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper, slowDown,
                             [this, ending = std::move(ending)] { HandBackAt(ending); });
    // This is the member's own `hint`; the helper's separate one was stopped by Init through
    // OnSceneEnd.
    ShowHint(false);
}

void MiniGameBehaviour::Finish(float secondsToHandBack, Ending ending) {
    if (!ending.killWhenTheHandComesBack) Kill(ending.remains);
    // No end sequence releases the helper here, so the level stays taken through the delay until
    // HandBackAt gives it back.
    Steps().DoAction([this, ending = std::move(ending)] { HandBackAt(ending); }, secondsToHandBack);
    ShowHint(false);
}

void MiniGameBehaviour::HandBackAt(const Ending& ending) {
    if (ending.killWhenTheHandComesBack) Kill(ending.remains);
    if (ending.then) ending.then();
    // `handAt` wins if both places are set. It is a plain pointer followed only now, so its
    // Transform must live until the hand comes back, and the hand goes to where it has moved by
    // then.
    if (ending.handAt) {
        HandBack(TurnedBack(ending.handAt->Position()));
    } else if (ending.handAtPoint) {
        HandBack(TurnedBack(*ending.handAtPoint));
    } else {
        HandBack();
    }
}

void MiniGameBehaviour::Kill(Remains remains) const {
    switch (remains) {
        case Remains::Body: return Victim().Die();
        case Remains::Gone: return Victim().Die(/*deactivate=*/true);
        case Remains::Statue: return Victim().Die(/*deactivate=*/false, /*changeColor=*/false, /*keepState=*/true);
        // Victim is not asked for here, so a spared ending does not throw when there is no figure.
        case Remains::Spared: return;
    }
}

void MiniGameBehaviour::LetGo(float stunSeconds) const {
    if (Victim().IsDead()) return;
    Victim().SwitchMode(HoldableCharacter::Mode::Normal);
    // Stunned after the switch to Normal, since a change of mode ends a stun.
    Victim().ragdoll->ApplyStun(stunSeconds);
}

void MiniGameBehaviour::SetHandActive(bool active) const {
    _hand->GetSceneObject().SetActive(active);
}

void MiniGameBehaviour::PlaceHand(const Pose& pose) const {
    _hand->GetTransform().SetPose(pose);
    // The flight direction is taken from the new pose, so this must follow SetPose.
    _hand->moveModule.UpdateDirection(*_hand);
}

void MiniGameBehaviour::GripByTheHead() const {
    HandCharacter& hand = Hand();
    Rigidbody& head = _character->bodyReferences.Head();
    // A hand already on the head keeps its grip, without a release in between.
    if (hand.joint.ConnectedBody() == &head) return;
    hand.ReleaseObject();
    hand.ResetLastReleseTime();
    hand.HoldPiece(*_character, _character->FindPiece(head), head, HandCharacter::JointMode::Default);
}

void MiniGameBehaviour::TakeFigureByTheHead() {
    TakeFigure(HandAway::Holding);
    GripByTheHead();
    // GripByTheHead holds in Default mode or leaves an existing grip as it was, so the mode is set
    // afterwards.
    Hand().joint.SetMode(Hand(), HandCharacter::JointMode::FollowHoldedObject);
    _character->ragdoll->ApplyStun(kInfinity);
}

void MiniGameBehaviour::StunCharacter() const {
    _character->ragdoll->ApplyStun(kFloatMax);
}

}  // namespace Varkel::Kolvark
