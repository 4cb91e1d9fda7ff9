/*
 * Hands a carried character to the fan nearest its hip, and from there each fan plays its own
 * scene. FanBox::Init must run first, as it gives the fans their sounds and starts their frame
 * routine. Fan::Update takes the figure over, then PullStep advances one clock, _timeSoFar, that
 * decides between pulling, electrocution and the explosion. The flags _started,
 * _electrocutionStarted and _finished are only ever switched on, so a fan cannot run twice.
 */
#include "fatalities/stations/fan_box.h"

#include <limits>

#include "characters/body/character_cutter.h"
#include "characters/body/character_taser.h"
#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FanBox, fans);
VARKEL_FIELDS(Fan, miniGameHelper, fan, fanRotateSpeed, pullPosition, pullTime, lookAtCorpseTime, electrocutionTime,
              electrocutionSwitchBaseTime, electrocutionSwitchVariance, electrocutionEffect, explodeEffect,
              electrocutionVibration);

void FanBox::Init(const BaseComponent::InitArgs&) {
    for (const Ref<Fan>& each : fans) {
        // Helper and icons set on the fan itself win; the box only fills the gaps. This comes
        // before the fan's Init, which starts its routine.
        if (!each->miniGameHelper) each->miniGameHelper = Helper();
        if (!each->Icon()) each->SetIcon(Icon());
        if (!each->RoundedIcon()) each->SetRoundedIcon(RoundedIcon());
        each->Init(Player(), SoundPlayer());
    }
}

bool FanBox::IsSpent() const {
    for (const Ref<Fan>& each : fans) {
        if (!each->HasCharacter()) return false;
    }
    return true;
}

void FanBox::NUpdate() {
    for (HoldableCharacter& character : Detector()) {
        _chr = character;
        if (!character.Carrier()) continue;
        const Vector3 hip = character.bodyReferences.Hip().Position();
        Fan* nearest = nullptr;
        // Starts at the largest float so that the first fan measured always replaces it. On equal
        // distances the earlier fan in the list stays.
        float nearestDistance = std::numeric_limits<float>::max();
        for (const Ref<Fan>& each : fans) {
            const float distance = Distance(each->pullPosition->Position(), hip);
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = each.Get();
            }
        }
        if (nearest) nearest->SetCharacter(character);
    }
}

void Fan::Init(BaseLevelPlayer& player, FatalitySoundPlayer& sounds) {
    JoinLevel(player);
    _soundPlayer = &sounds;
    // The end sequence runs from the start of the pull until the hand comes back.
    fatalityEndSequence.time = pullTime + electrocutionTime + lookAtCorpseTime;
    Frames().DoRoutine([this] { Update(); });
}

void Fan::SetCharacter(HoldableCharacter& character) {
    // The box calls this again on each frame that the character is still carried, so repeats must
    // change nothing.
    if (_given) return;
    _given = character;
    MiniGameBehaviour::SetCharacter(character);
}

void Fan::Update() {
    if (!_started && _given) {
        _started = true;
        // The helper and the hand go away together, and the figure hangs limp until it dies.
        TakeFigure(HandAway::Hidden);
        fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                                 FatalityEndSequence::SlowDown::OnWin, [this] { HandBack(); });
        Rigidbody& hip = Victim().bodyReferences.Hip();
        hip.SetKinematic(true);
        // The pull is measured from this fixed point. Reading the hip's current position each
        // frame instead would bend the even motion.
        _charHipPos = hip.Position();
    }
    if (_started && !_finished) PullStep();
    if (_finished) fatalityEndSequence.lookAtCharacter = true;
    if (!_electrocutionStarted && fan) {
        fan->GetTransform().Rotate(AngleAxis(fanRotateSpeed * Time::Delta(), kForward), Space::Self);
    }
}

void Fan::PullStep() {
    _timeSoFar += Time::Delta();
    Victim().bodyReferences.Hip().SetPosition(Lerp(_charHipPos, pullPosition->Position(), _timeSoFar / pullTime));
    SetHandActive(false);
    // The later phase is tested first, because its time also passes the earlier test. With the
    // default times the pull lasts until 1 second, the electrocution until 3, and then comes the
    // explosion.
    if (_timeSoFar > pullTime + electrocutionTime) {
        Explode();
    } else if (_timeSoFar > pullTime) {
        Electrocution();
    }
}

void Fan::Electrocution() {
    if (!_electrocutionStarted) {
        _electrocutionStarted = true;
        CharacterCutter::GetOrCreate(Victim()).SwitchToCutMode(this, /*showBones=*/true);
        _taser = CharacterTaser::GetOrCreate(Victim());
        if (electrocutionEffect) electrocutionEffect->Play();
        if (electrocutionVibration) electrocutionVibration->Play();
        _soundPlayer->CharacterGrab().Play();
    }
    _lastElectrocutionTime += Time::Delta();
    // The wait starts at zero, so the look flips on the first frame with any time passed. After
    // that each wait is drawn between 0.07 and 0.17 seconds with the default settings.
    if (_lastElectrocutionTime > _nextElectrocutionTime) {
        _nextElectrocutionTime = Random().Range(electrocutionSwitchBaseTime - electrocutionSwitchVariance,
                                                electrocutionSwitchBaseTime + electrocutionSwitchVariance);
        _lastElectrocutionTime = 0;
        _electrocuting = !_electrocuting;
        _taser->MakeInsideOut(_electrocuting);
    }
}

void Fan::Explode() {
    _finished = true;
    HoldableCharacter& victim = Victim();
    victim.Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
    // PullStep no longer runs once _finished is set, so the hip can go back to physics and the
    // body drops.
    victim.bodyReferences.Hip().SetKinematic(false);
    // A single long frame can jump past the whole electrocution, and then no taser was ever
    // fetched.
    if (_taser) _taser->MakeInsideOut(false);
    CharacterCutter::GetOrCreate(victim).SwitchToNormalMode(this);
    if (explodeEffect) explodeEffect->Play();
    if (fan) fan->SetActive(false);
}

}  // namespace Varkel::Kolvark
