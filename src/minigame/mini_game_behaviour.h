#pragma once

#include <functional>
#include <optional>

#include "control/game_component.h"
#include "core/scheduling/routine_manager.h"
#include "minigame/fatality_end_sequence.h"
#include "minigame/fatality_sound_player.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_label.h"
#include "minigame/tap_detector.h"

namespace Varkel {
class AReusableItem;
}

namespace Varkel::Kolvark {

class Controls;
class HandCharacter;
class MiniGameHelper;

/// How the player works a mini-game, as its template declares it. Tests and the playtest's pilot play it so.
enum class MiniGameInput {
    Hold,
    Taps,
    Swipe,
    Steer,
    /// Nothing: once the figure is brought, the scene plays by itself.
    None,
};

/// What a scene does with the hand while it has the figure.
enum class HandAway {
    /// Hidden and held still, its input off, until it is given back.
    Hidden,
    /// Hidden, but in flight: shown again, it flies on as it did.
    HiddenInFlight,
    /// Left where it is, its input off.
    Shown,
    /// Left where it is, its input off, and the figure is not made limp.
    ShownAwake,
    /// Left where it is, and in flight.
    ShownInFlight,
    /// Still holding the figure: only the helper takes the level, and with the figure the hand's input, which it
    /// gives back when it lets the level go. The scene moves, stuns and lets go of the figure itself.
    Holding,
    /// Hidden, but only once the helper has taken the level while the hand still carries the figure, so that the
    /// helper switches the hand's input off and gives it back when it lets the level go.
    HiddenAfterHelper,
    /// Hidden in flight, once the helper already has the level; the figure is left as it is, for the scene to pose.
    HiddenForTheScene,
    /// No hand brings it: the figure stood ready in the scene, and the hand, if any, is held elsewhere.
    NoHand,
    /// As `HiddenAfterHelper`, but the figure is not made limp: the scene moves it as it stands.
    HiddenAfterHelperAwake,
    /// Left where it is, once the helper has taken the level while the hand still carries the figure, so that the
    /// helper switches the hand's input off and on again; the figure is left as it is, for the scene to hold.
    ShownAfterHelper,
};

/// What `HandBack` gives back.
enum class GiveBack {
    /// The hand, shown and with its input on, and the level.
    Everything,
    /// The hand, shown and with its input on; the end sequence that releases the helper gives the level back.
    TheHand,
    /// Only the sight of the hand: the helper, which took its input with the figure, gives that and the level back.
    TheSight,
};

/// What a kill leaves of the figure.
enum class Remains {
    /// A dead body, coloured as the dead are.
    Body,
    /// Nothing: the figure goes.
    Gone,
    /// The figure as it stands, uncoloured.
    Statue,
    /// Untouched: the scene deals its own blow, before or after the end sequence begins.
    Spared,
};

/// How a scene ends once the figure has been killed.
struct Ending {
    Remains remains = Remains::Body;
    /// Slow motion only for the kill that wins the level, or always.
    FatalityEndSequence::SlowDown slowDown = FatalityEndSequence::SlowDown::OnWin;
    /// Where the hand comes back, facing the way it came; at `handAtPoint`, or else where it was, when null.
    const Transform* handAt = nullptr;
    std::optional<Vector3> handAtPoint;
    /// Restores what the scene changed, just before the hand comes back. It may be empty.
    std::function<void()> then;
    /// The figure dies only as the hand comes back, before `then`, rather than at once.
    bool killWhenTheHandComesBack = false;
};

/// What every station, machine, power-up and carried weapon stands on: its name, icons and priority; the level it
/// borrows (player, hand, controls, schedulers, helper, end sequence, hint, sounds); the player's press, tap and hold;
/// and the steps by which a scene takes a figure, kills it and gives the hand back.
class MiniGameBehaviour : public Behaviour, public MiniGameLabel {
    VARKEL_TYPE(MiniGameBehaviour, Behaviour);

    /// Its kill's camera cuts and slow motion. Unused by a scene that does not call `Finish` with it.
    FatalityEndSequence fatalityEndSequence;
    /// Tells the player what to do. Optional: when not set, the effect on the child named "Hint", if there is one.
    Ref<AReusableItem> hint;
    /// How the player works it.
    MiniGameInput input = MiniGameInput::Hold;

    BaseLevelPlayer& Player() const override;
    HoldableCharacter* Character() const override;
    bool HasCharacter() const { return Character() != nullptr; }
    /// `Character`, for the steps of a scene: it throws when there is none.
    HoldableCharacter& Victim() const;
    /// The hand that brought the figure, or that carries the weapon. It stays known after it has let go.
    HandCharacter& Hand() const;
    bool HasHand() const { return static_cast<bool>(_hand); }
    GameComponent::Data& Game() const;
    Controls& GetControls() const;
    /// Its own helper: the one set in the template, or else the one on its object.
    MiniGameHelper& Helper() const;
    /// False when it has none, which only a carried weapon may.
    bool HasHelper() const;

    /// A silent one when its object has none.
    FatalitySoundPlayer& SoundPlayer() const;
    /// The sound group of that name. A missing one is logged as an error naming this and the group, and is silent.
    FatalitySoundPlayer::AudioEffectGroup& Sounds(std::string_view group) const;

    /// Whether the screen is pressed: a hold is this, read at every step. The scene that reads the player's input
    /// waits for them, and its helper then shows the hint.
    bool Pressed() const;
    /// From -1 to 1, to the right. Read, it shows the hint as `Pressed` does.
    float Steering() const;
    /// Whether the screen has been pressed anew since this was last asked.
    bool Tapped() { return _taps.Tapped(Pressed()); }
    /// From now on a finger that is already down must be lifted before it taps.
    void IgnoreThePress() { _taps = TapDetector(TapDetector::Start::Pressed); }

    /// Plays or stops `hint`, if there is one.
    void ShowHint(bool shown);

protected:
    explicit MiniGameBehaviour(std::string name = {}, int priority = kDefaultPriority)
        : MiniGameLabel(std::move(name), priority) {}

    /// The level is known from here on, and the hand once one is set.
    void JoinLevel(BaseLevelPlayer& player);
    void SetHand(HandCharacter& hand);
    /// Makes `character` the one worked on, and its carrier, if it has one, the `Hand`.
    void SetCharacter(HoldableCharacter& character);
    void ForgetCharacter() { _character = nullptr; }
    /// The helper named by the member's own field, if any.
    virtual MiniGameHelper* HelperSetting() const { return nullptr; }

    // The steps that scenes share.

    /// Takes the figure out of the hand: the hand lets go and goes away as `hand` says; then the helper takes the
    /// level and the figure goes limp (except where `hand` says otherwise, or keeps the figure in the hand).
    void TakeFigure(HandAway hand = HandAway::Hidden);
    /// Gives the hand back where it is: shows it, switches its input on and lets the helper give the level back, or
    /// as much of that as `what` says.
    void HandBack(GiveBack what = GiveBack::Everything);
    /// The same, with the hand put down at `pose`, from where it flies on the way it then faces.
    void HandBack(const Pose& pose, GiveBack what = GiveBack::Everything);
    /// Switches the input of a hand that has already let go off and hides it, until `HandBack`.
    void PutHandAway() const;
    /// Where the hand comes back at `point`, facing the way it came.
    Pose TurnedBack(Vector3 point) const;
    /// Gives the level back and passes the figure on to a station that takes it from the hand: the hand, hidden but
    /// with its input on, holds the figure by the head.
    void HandFigureOn();
    /// Kills the figure and plays `fatalityEndSequence`, at whose end the level and the hand come back.
    void Finish(Ending ending = {});
    /// Kills the figure and gives the level and the hand back after that many seconds of physics time.
    void Finish(float secondsToHandBack, Ending ending = {});
    /// Lets a figure that is still alive go: back to its own ways, stunned for that long.
    void LetGo(float stunSeconds) const;

    /// Shows or hides the whole hand. A hidden one stays where it is and touches nothing.
    void SetHandActive(bool active) const;
    /// Puts the hand down at `pose`, from where it flies on the way it then faces.
    void PlaceHand(const Pose& pose) const;
    /// Limp until its mode is next switched.
    void StunCharacter() const;
    /// Makes the hand hold the figure by the head, letting go of any other part first.
    void GripByTheHead() const;
    /// Takes the level with the figure left in the hand, held by the head and carried with the hand, and limp for
    /// good.
    void TakeFigureByTheHead();

private:
    void Kill(Remains remains) const;
    void GiveTheHandBack(GiveBack what);
    void NoteTheInputRead() const;
    void HandBackAt(const Ending& ending);

    Ref<BaseLevelPlayer> _player;
    Ref<HandCharacter> _hand;
    Ref<HoldableCharacter> _character;
    mutable Ref<GameComponent::Data> _game;
    mutable Ref<MiniGameHelper> _helper;
    mutable bool _hintLookedFor = false;
    TapDetector _taps;
};

}  // namespace Varkel::Kolvark
