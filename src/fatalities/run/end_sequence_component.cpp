/*
 * Runs a bonus sequence at the end of a level: the hand flies to a character, grips its head and
 * drags it along a road for a score multiplier. LateStart collects the road and character, hides
 * them and subscribes HandleEndSequence, which starts the run at once or after the active station
 * changes. From BeginHandTravel on, a routine calls EndSequence, whose phases are ordered by
 * flags: travel, grip, runner, finish. OnHoldStateChanged sets the flag that links travel to
 * runner, and FinishSequence writes the score before it closes the level.
 */
#include "fatalities/run/end_sequence_component.h"

#include "characters/ai/holdable_character_ai.h"
#include "characters/character/holdable_character.h"
#include "characters/components/character_values.h"
#include "control/controls.h"
#include "control/game_component.h"
#include "fatalities/run/end_sequence_road_piece.h"
#include "flow/context/a_game_context.h"
#include "hand/hand_character.h"
#include "hand/runner/runner_character.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "minigame/mini_game_manager.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(EndSequenceComponent, remote_EndSequenceEnabled, remote_EndSeqeunceStartLevel, connections,
                 endSequenceEnabled, endSequenceStartLevel, interactablesConfigs, maxTravelTime, handSpeed,
                 initialHandHeight, characterSinkSpeed, gameOverHandHeight, startEffect, handTrailEffect, grindEffect,
                 endEffect, grindEffectCooldown);

namespace {

using Run = EndSequenceComponent::Data;

/// The dragged character's feet are this far below the hand and behind it, and it is turned like this to the road.
constexpr float kFeetBelowHand = 4.7f;
constexpr float kFeetBehindHand = 2.4f;
constexpr Vector3 kDraggedAngles{330, 180, 0};

GameComponent::Data& GameOf(const LevelPlayer& player) {
    return *Ref(GameComponent::GetForPlayer(player));
}

}  // namespace

void Run::Start(const InitArgs& args) {
    _parent = args.parentTr;
    // LateStart asks connected components for their objects, so they get a step to start first.
    OnNextStep([this] { LateStart(); });
    // The run's character is not one that the player is meant to kill.
    BaseLevelPlayer& player = BaseLevelPlayer::From(Player());
    player.SetTotalChallenge(player.TotalChallenge() - 1);
}

void Run::LateStart() {
    _road = Fire(kRoad).AsObject<RoadGeneratorComponent::Data>();
    _chr = CharacterOfObject(Fire(kCharacter));
    if (HoldableCharacterAI* ai = _chr->AI()) ai->SetEnabled(false);
    for (const RoadGeneratorComponent::Item& item : _road->items) {
        // Road items without this component are skipped.
        if (auto* piece = item.instance->GetComponent<EndSequenceRoadPiece>()) piece->Inject(this);
    }

    endSequenceEnabled = Grindle::GetRemoteInt(remote_EndSequenceEnabled, endSequenceEnabled ? 1 : 0) != 0;
    // The remote level counts from 1 and the field from 0. A local 4 is offered as the default 5
    // and comes back as 4, while a remote 10 is stored as 9.
    endSequenceStartLevel = Grindle::GetRemoteInt(remote_EndSeqeunceStartLevel, endSequenceStartLevel + 1) - 1;
    GameOf(Player()).handleEndSequence.Add(this, &Run::HandleEndSequence);

    // `interactablesConfigs` must hold at least one entry, as the pick is dereferenced.
    const SceneObject& config = *Random().Pick(interactablesConfigs);
    _interactablesConfig = Instantiate(config, _road->position, _road->rotation, _parent.Get());
    // Has to come last, since it touches the road, the character and the config created just
    // above.
    SetActive(false);
}

void Run::SetActive(bool active) {
    for (const RoadGeneratorComponent::Item& item : _road->items) item.instance->GetSceneObject().SetActive(active);
    _chr->GetSceneObject().SetActive(active);
    _interactablesConfig->SetActive(active);
}

// Restarts the cooldown whichever value is passed. After `false`, DuringRunnerSequence allows the
// effect again once more than `grindEffectCooldown` seconds have gone by.
void Run::SetCanSpawnGrindEffect(bool can) {
    _canSpawnGrindEffect = can;
    _grindEffectTimeSoFar = 0;
}

// Takes a world position and converts it, because the effect is spawned in the space of `_parent`.
void Run::SpawnEffect(ReusableReference& effect, Vector3 position) const {
    effect.SpawnItem(_parent->InverseTransformPoint(position), _parent.Get());
}

// Returns true when the run has been started or is waiting for a station, and false when it does
// not apply: switched off, no level number, or a level that is too early. With a stored start
// level of 9, level 9 gives 8 and is refused, while level 10 gives 9 and runs.
bool Run::HandleEndSequence(HandCharacter& hand) {
    const AGameContext* context = BaseLevelPlayer::From(Player()).Context();
    const std::optional<int> levelNumber = context ? context->LastOpenedLevelNumber() : std::nullopt;
    if (!endSequenceEnabled || !levelNumber || *levelNumber - 1 < endSequenceStartLevel) return false;

    MiniGameManager& stations = MiniGameManager::GetForPlayer(Player());
    if (!stations.ActiveSetup()) {
        PrepareHandTravelSequence(hand);
        return true;
    }
    // The hand is captured by reference, so it must outlive the wait.
    stations.onActiveSetupChanged.Add(this, [this, &stations, &hand](const Ref<MiniGameHelper>&) {
        // One change is enough; if the handler stayed, a later change would prepare the travel
        // again.
        stations.onActiveSetupChanged.RemoveAll(this);
        PrepareHandTravelSequence(hand);
    });
    return true;
}

void Run::PrepareHandTravelSequence(HandCharacter& hand) {
    _hand = hand;
    OnNextStep([this] { BeginHandTravel(); });
}

void Run::BeginHandTravel() {
    Transform& hand = _hand->GetTransform();
    SetActive(true);
    SpawnEffect(startEffect, hand.Position() + kUp);
    _trailEffectRef = Instantiate(*handTrailEffect, &hand);
    _trailEffectRef->GetTransform().SetLocalPosition(-hand.Parent()->Forward());
    _chr->SetTeam(_hand->pointModule.enemyTeam);

    FreeHand();
    // Fixed start point of the interpolation in DuringHandTravelSequence.
    _handPosPriorToTravel = hand.Position();
    _hand->SetInputHandlingDisabled(true);
    // From here the hand is moved by the sequence, not by forces or the player's usual handling.
    _hand->Body().SetKinematic(true);
    HandAnimationModule& animation = _hand->animationModule;
    animation.PlayAnim(animation.pointAnim);
    // The pose is also set as the idle one, so the hand still points when it falls back to idle.
    animation.OverrideIdleAnim(animation.pointAnim);
    _hand->holdStateChanged.Add(this, &Run::OnHoldStateChanged);
    Player().GetRoutineManager().DoRoutine([this] { EndSequence(); });
}

/// The run goes on only once the hand has its character, so the hand must be empty and take nothing else.
void Run::FreeHand() {
    if (BaseCarryWeapon* weapon = _hand->EquippedWeapon()) weapon->Finish(BaseCarryWeapon::AfterExit::Destroy);
    _hand->ReleaseObject();
    _hand->ResetLastReleseTime();
    _hand->shouldHold.Add(this, [this](Holdable& holdable) { return &holdable == _chr.Get(); });
}

// Makes sure that the grip ends up on the head. If the hand catches an arm, it releases it, which
// the first check ignores, and then takes the head; that grip enters here again and sets the flag.
// Without the joint check, each new grip would cause another.
void Run::OnHoldStateChanged(Holdable& holdable, bool held) {
    if (!held || &holdable != _chr.Get()) return;
    Rigidbody& head = _chr->bodyReferences.Head();
    if (_hand->joint.ConnectedBody() == &head) {
        _handHoldedCharacterHead = true;
        return;
    }
    // The new grip comes back here, with the head.
    _hand->ReleaseObject();
    _hand->ResetLastReleseTime();
    _hand->HoldPiece(*_chr, _chr->FindPiece(head), head, HandCharacter::JointMode::Default);
}

// These are separate checks, not a chain, so PrepareRunnerSequence and the first runner step
// happen in the same pass. Finishing the travel does not start the runner; only the grip on the
// head does.
void Run::EndSequence() {
    if (!_handTravelFinished) DuringHandTravelSequence();
    if (_handHoldedCharacterHead && !_runnerPrepareFinished) PrepareRunnerSequence();
    if (_runnerPrepareFinished && !_runnerSequenceFinished) DuringRunnerSequence();
}

void Run::DuringHandTravelSequence() {
    Rigidbody& hand = _hand->Body();
    const Vector3 head = _chr->bodyReferences.Head().Position();
    hand.MoveRotation(LookRotation(head - hand.Position()));
    // The hand turns towards the head in any case but advances only while the input is held.
    // Letting go pauses the travel without losing ground.
    if (!_hand->input.action1) return;

    _timeSoFar += Time::Delta();
    // The target is read anew each time, one unit above the head. With a `maxTravelTime` of 2,
    // half a second of holding brings the hand a quarter of the way.
    hand.MovePosition(Lerp(_handPosPriorToTravel, head + kUp, _timeSoFar / maxTravelTime));
    _handTravelFinished = _timeSoFar > maxTravelTime;
}

void Run::PrepareRunnerSequence() {
    _runnerPrepareFinished = true;
    _trailEffectRef->SetActive(false);

    Puppet& puppet = *_chr->ragdoll->puppet;
    // The dragged body follows its animation and the positions set below rather than physics.
    puppet.SetMode(PuppetMode::Kinematic);
    _chr->animationModule.PlayAnim(*_chr, _chr->animationModule.trainCycle);
    puppet.pinWeight = puppet.muscleWeight = 1;

    _rc = _hand->GetComponent<RunnerCharacter>();
    _rc->SetEnabled(true);
    _rc->SetUpOffset(initialHandHeight);
    _rc->SetRoad(*_road);
}

void Run::DuringRunnerSequence() {
    // Any loss of the grip ends the run, whether the hand was opened by the height limit below or
    // by something else.
    if (!_hand->joint.Holded()) return FinishSequence();

    // The player steers sideways only; the forward speed is fixed.
    _rc->MoveInput = {GameOf(Player()).GetControls().Input().x, handSpeed};
    // The hand sinks steadily, which limits the run. From a height of 6, sinking 0.5 a second with
    // a limit of 1, it lasts about 10 seconds if nothing else changes the offset.
    _rc->SetUpOffset(_rc->UpOffset() - characterSinkSpeed * Time::Delta());

    const Transform& hand = _hand->GetTransform();
    // With the hand at (0, 6, 10) and facing along z, the character is placed at (0, 1.3, 7.6).
    _chr->ragdoll->SetCharacterPosition(hand.Position() - kUp * kFeetBelowHand - hand.Forward() * kFeetBehindHand);
    // Based on the road's rotation, not the hand's, so steering does not turn the character.
    _chr->ragdoll->SetCharacterCurrentRotation(_road->rotation * Euler(kDraggedAngles));

    _grindEffectTimeSoFar += Time::Delta();
    if (_grindEffectTimeSoFar > grindEffectCooldown) _canSpawnGrindEffect = true;
    // Only lets go; the next pass finds the joint empty and finishes.
    if (_rc->UpOffset() < gameOverHandHeight) _hand->ReleaseObject();
}

void Run::FinishSequence() {
    // Keeps EndSequence from finishing, and multiplying the score, a second time.
    _runnerSequenceFinished = true;
    _chr->GetSceneObject().SetActive(false);
    _rc->MoveInput = {0, 0};

    const Vector3 end = _hand->GetTransform().Position();
    SpawnEffect(endEffect, end + kUp);
    GameComponent::Data& game = GameOf(Player());
    // Must come before the close sequence starts, so that the level ends on the multiplied score:
    // 120 points on a piece worth 3 become 360.
    game.Player().SetScore(MultiplierAt(end) * game.Player().Score());
    game.PlayCloseLevelSequence(true);
}

// Picks the piece whose origin is nearest, not the one under the hand: with origins at 0, 10 and
// 20 along the road, a hand at 14 gets the piece at 10. On a tie the earlier item wins. The road
// must have items, and the nearest one must carry an EndSequenceRoadPiece.
float Run::MultiplierAt(Vector3 position) const {
    const auto nearest = std::ranges::min_element(_road->items, {}, [&](const RoadGeneratorComponent::Item& item) {
        return Distance(item.instance->GetTransform().Position(), position);
    });
    return Ref(nearest->instance->GetComponent<EndSequenceRoadPiece>())->multiplier;
}

}  // namespace Varkel::Kolvark
