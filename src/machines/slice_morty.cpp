/*
 * Runs a chopping-board station from taking a carried figure to giving the hand back. FUpdate
 * looks for a figure, steps the catch module until its hold is over, and from then on turns fresh
 * presses into knives. A knife that touches a piece calls SliceMorty::Cut, which splits it and,
 * after `respawnDuration`, has the respawn module show the prepared pieces. `_state` picks the
 * knife's place and the swap to make, while `_isReadyForInput` stays false from a press until that
 * swap. The modules reach the station through a pointer, so their Init must come first.
 */
#include "machines/slice_morty.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "hand/hand_character.h"
#include "machines/vertical_split.h"
#include "minigame/mini_game_helper.h"
#include "platform/particles/particle_system.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SliceMorty::CatchModule);
VARKEL_FIELDS(SliceMorty::CuttingModule, sideForce);
VARKEL_FIELDS(SliceMorty::KnifeModule, knifeRes, knifePos, halfKnifePositions, cuttingPoint);
VARKEL_FIELDS(SliceMorty::RespawnModule::HalfCharacter, character, quartes);
VARKEL_FIELDS(SliceMorty::RespawnModule, half, halfCharacters);
VARKEL_FIELDS(SliceMorty, miniGame, vibration, handPos, cuttingModule, catchModule, knifeModule, respawnModule,
              endSequenceDuration, respawnDuration, charCuttingEffect, bongEffect);
VARKEL_FIELDS(SliceMortyKnife, throwSpeed, cuttingSpeed, speedIncreaseFactor);

namespace {

/// Seconds a knife that has bitten goes on before it is put away.
constexpr float kKnifeCuttingSeconds = 2;

}  // namespace

// The station.

void SliceMorty::Init(const BaseComponent::InitArgs& args) {
    _state = State::Singe;
    // The prepared halves join the level as characters of their own, and wait out of sight.
    for (const RespawnModule::HalfCharacter& half : respawnModule.halfCharacters) {
        if (half.character) half.character->Start(args);
        // The quarters are hidden set by set, because Respawn shows a set when its own half has
        // been cut.
        if (half.quartes) half.quartes->SetActive(false);
    }
    if (respawnModule.half) respawnModule.half->SetActive(false);
}

void SliceMorty::FUpdate() {
    if (!HasCharacter()) {
        if (_state == State::Singe) DetectCharacter();
    } else if (!_isStartFatality) {
        catchModule.Step(Time::PhysicsDelta());
    } else {
        // A knife needs a press that was not there on the step before. A finger held down through
        // a swap therefore gives no new knife until it lifts and presses again. `_lastInput` is
        // first written here, so a finger already down when the cutting starts counts as a fresh
        // press.
        const bool pressed = Pressed();
        if (pressed && !_lastInput && _isReadyForInput) {
            _isReadyForInput = false;
            knifeModule.SpawnKnife();
        }
        _lastInput = pressed;
    }
}

void SliceMorty::DetectCharacter() {
    if (!TakeCarriedCharacter()) return;
    // The helper takes the level while the hand still carries the figure, which stays on its feet to be dragged.
    TakeFigure(HandAway::HiddenAfterHelperAwake);
    catchModule.Init(*this);
}

// Reached once, from the catch module: setting `_isStartFatality` moves FUpdate off the catching
// for good. The modules get their station before input opens, since a press goes straight to the
// knife module.
void SliceMorty::StartFatality() {
    _isStartFatality = true;
    cuttingModule.Init(*this);
    respawnModule.Init(*this);
    knifeModule.Init(*this);
    ShowHint(true);
    _isReadyForInput = true;
}

void SliceMorty::Cut(HoldableCharacter& character, Vector3 touchPoint) {
    if (vibration) vibration->Play();
    charCuttingEffect.SpawnItem(touchPoint);
    Ref<HoldableCharacter> cut = &character;
    if (_state == State::HalfTwo) {
        cuttingModule.Cut(character);
        ++_slicedHalfCount;
        // Settled at the cut and carried into the delayed swap: the first half gives 1 and false,
        // the second gives 2 and true.
        const bool last = _slicedHalfCount == 2;
        Steps().DoAction(
            [this, cut, last] {
                // Its identity is all that the swap needs, so it is taken before the half goes.
                HoldableCharacter* half = cut.Get();
                if (half) half->GetSceneObject().Destroy();
                respawnModule.Respawn(half, last);
            },
            respawnDuration);
    } else if (_state == State::Singe) {
        cuttingModule.Cut(character);
        Steps().DoAction(
            [this, cut] {
                // The whole figure is hidden, not destroyed, because it is still the victim on
                // whom StopFatality calls Die.
                if (cut) cut->GetSceneObject().SetActive(false);
                respawnModule.Respawn(nullptr, false);
            },
            respawnDuration);
    }
}

void SliceMorty::StopFatality() {
    _state = State::Complete;
    // The hand comes back over the board, still facing the way it flew in.
    HandBack({handPos->Position(), Hand().GetTransform().Rotation()});
    Victim().Die(/*deactivate=*/true, /*changeColor=*/true, /*keepState=*/false);
}

// Catching.

void SliceMorty::CatchModule::Init(SliceMorty& station) {
    _fatality = &station;
    Catch(station.Victim());
}

void SliceMorty::CatchModule::Step(float deltaTime) {
    Drag(deltaTime);
    CheckDistance();
    FinishCatching();
}

void SliceMorty::CatchModule::CheckDistance() {
    CheckReached(_fatality->Victim());
}

void SliceMorty::CatchModule::FinishCatching() {
    // The hold must be strictly over: with a start at 10 s and a `holdTime` of 0.5 s, a step at
    // 10.5 s still waits and the next one releases the figure.
    if (!_isReached || _startHoldingTime + holdTime >= Time::Now()) return;
    Release(_fatality->Victim(), _fatality->Helper());
    _fatality->StartFatality();
}

// Cutting, knives and pieces.

void SliceMorty::CuttingModule::Cut(HoldableCharacter& character) const {
    SplitDownTheMiddle(character, sliceMorty->GetTransform().Right(), sideForce, this);
}

// The count of halves already cut is the index of the next spot: 0 for the first half, 1 for the
// second, so the list needs two entries. In the later states a press spawns nothing.
void SliceMorty::KnifeModule::SpawnKnife() {
    const State state = _fatality->_state;
    if (state == State::Singe) {
        SpawnKnife(*knifePos);
    } else if (state == State::HalfTwo && _fatality->_slicedHalfCount <= 1) {
        SpawnKnife(*halfKnifePositions.at(_fatality->_slicedHalfCount));
    }
}

// Takes the place, turn and size from `at`. Only the x of its scale is read, so a spot scaled (2,
// 1, 1) doubles the knife along every axis.
SliceMortyKnife* SliceMorty::KnifeModule::SpawnKnife(const Transform& at) {
    SliceMortyKnife* knife = knifeRes.SpawnItem(at.Position(), &_fatality->Player().GetTransform());
    if (!knife) return nullptr;
    Transform& placed = knife->GetTransform();
    placed.SetRotation(at.Rotation());
    // From the template's scale: the pool hands the item back as it left it, so its own scale has been changed.
    placed.SetLocalScale(knifeRes.ReferenceItem()->GetTransform().LocalScale() * at.LocalScale().x);
    knife->Init(*_fatality);
    return knife;
}

// Makes the swap that the current state calls for, then opens the input again. While the halves
// are being cut, `character` is compared by address and not read, and a null one shows no quarters
// but still lets the sequence go on.
void SliceMorty::RespawnModule::Respawn(HoldableCharacter* character, bool last) {
    SliceMorty& station = *_fatality;
    if (station._state == State::HalfTwo) {
        if (character) {
            for (const HalfCharacter& half : halfCharacters) {
                if (half.character.Get() != character) continue;
                if (half.quartes) half.quartes->SetActive(true);
                break;
            }
        }
        if (last) {
            station._state = State::QuarterFour;
            station.ShowHint(false);
            station.Steps().DoAction([&station] { station.StopFatality(); }, station.endSequenceDuration);
        }
    } else if (station._state == State::Singe) {
        half->SetActive(true);
        for (const HalfCharacter& half : halfCharacters) {
            HoldableCharacter& prepared = *half.character;
            prepared.ragdoll->SetEnabled(false);
            prepared.animationModule.PlayAnim(prepared, prepared.animationModule.splitAnim);
        }
        station._state = State::HalfTwo;
    }
    // Also set after the last half, where it has no effect on the board: the knife module offers
    // nothing in `QuarterFour`.
    station._isReadyForInput = true;
    if (station.bongEffect) station.bongEffect->Play();
}

// The knife.

void SliceMortyKnife::OnPlay() {
    // A pooled knife still carries its last run, so the fall speed, the flags and the bitten
    // character are all put back here. `_fatality` is left alone, as SpawnKnife sets it.
    _rb = GetComponent<Rigidbody>();
    if (_rb) _rb->SetVelocity(kZero);
    _isActive = true;
    _isUsed = false;
    _character = nullptr;
    _isCutting = false;
    _speed = throwSpeed;
}

void SliceMortyKnife::OnPhysicsStep() {
    if (!_rb || !_isActive) return;
    // The target moves along with the knife, one unit below it, so the knife has no floor of its
    // own and sinks until it is stopped.
    _target = _rb->Position() + kDown;
    if (_isCutting) {
        // Closes a share of the remaining gap each step. From 2 toward 10 with a factor of 5 and
        // steps of 0.02 s, the share is 0.1, giving 2.8 and then 3.52.
        _speed = Lerp(_speed, cuttingSpeed, Time::PhysicsDelta() * speedIncreaseFactor);
    } else if (!_fatality || !_fatality->Pressed()) {
        return;
    }
    _rb->MovePosition(MoveTowards(_rb->Position(), _target, _speed * Time::PhysicsDelta()));
}

void SliceMortyKnife::OnTriggerEnter(Collider& other) {
    // One knife bites one piece: once used, it ignores whatever else it passes through.
    if (_isUsed || !_fatality) return;
    if (HoldableCharacter* character = HoldableCharacter::TryGetPiece(other.AttachedBody())) StartCutting(*character);
}

void SliceMortyKnife::StartCutting(HoldableCharacter& character) {
    _character = &character;
    // The blood flies from the head of the piece, wherever the blade touched it.
    _fatality->Cut(character, character.bodyReferences.Head().Position());
    _isUsed = true;
    _isCutting = true;
    // The pool may hand this knife out again before the time is up. The run number kept here stops
    // the old timer from putting away the new run.
    const int run = RunId();
    _fatality->Frames().DoAction(
        [this, knife = Ref<SliceMortyKnife>(this), run] {
            if (knife && RunId() == run) Stop();
        },
        kKnifeCuttingSeconds);
}

void SliceMortyKnife::Stop() {
    _isActive = false;
    GetSceneObject().SetActive(false);
}

}  // namespace Varkel::Kolvark
