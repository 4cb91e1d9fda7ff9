/*
 * Ties characters to slots on the rails, then lets the hand pump a lever that sends a train over
 * them. ProcessCharacter reserves a slot, FUpdate pulls the body to it, and Bind swaps the body
 * for a tied-up model and raises the flag that makes FUpdate fly the hand to the lever. Lever
 * turns taps into an angle whose Pulled state feeds StartCondition, and Train reports its arrival
 * to FinishCondition. FinishFatality frees the hand and resets lever and train. FauxRailroad runs
 * separately on its own timers.
 */
#include "fatalities/stations/railroad.h"

#include "characters/character/holdable_character.h"
#include "characters/character/paint.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "core/effects/particle_effect.h"
#include "fatalities/props/extra_models.h"
#include "hand/hand_character.h"
#include "level/runtime/level_player.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Railroad::TrainData, trainSpeed, startPoint, endPoint);
VARKEL_FIELDS(Railroad::TrainEffect, effect, trigger);
VARKEL_FIELDS(Railroad::Slot, transform, characterSpawnPos, bindingEffects);
VARKEL_FIELDS(Railroad::BindingSlots, snappiness, angularSnappiness, minBindDistance, maxBindTime, slots);
VARKEL_FIELDS(Railroad::BoundCharacter);
VARKEL_FIELDS(Railroad::Lever);
VARKEL_FIELDS(Railroad::Train);
VARKEL_FIELDS(Railroad, train, trainLever, handRecoveryPosition, leverPulseEffect, tapTapEffect, trainData,
              trainEffects, bindingSlots, fauxRailroads);
VARKEL_FIELDS(FauxRailroad, train, trainSpeed, trainFirstSpawnDelay, trainSpawnDelay, trainSpawnDelayDeviation,
              startPoint, endPoint);

namespace {

/// The hand flies to the lever at this speed.
constexpr float kHandToLeverSpeed = 15;
/// A tap pulls the lever by this many degrees times the length of its frame; it falls back at the second.
constexpr float kTapPull = 2700;
// Degrees a second. At 60 frames a second a tap adds 2700 / 60 = 45 degrees and the same frame
// takes back 0.75, so from 0 two taps reach 88.5 at most and a third is needed to pass 90.
constexpr float kFallBack = 45;
constexpr float kPulledAngle = 90;
/// Degrees a second at which the arm follows.
constexpr float kArmSpeed = 200;
/// How the hand takes the lever's handle.
const Vector3 kGripTurn{0, 270, 270};
/// Flattened by the train.
const Vector3 kSquashed{0.4f, 0.25f, 0.1f};
/// The character's own object waits hidden this far above its tied-up model.
constexpr float kHiddenAbove = 1;
constexpr float kThere = 0.001f;

const AnimatorId kAnimIndex("AnimIndex");
enum Sound { kKolcekme, kTrensesi };
constexpr std::string_view kSoundNames[] = {"lever", "train"};

// One number serves as units a second for the move and degrees a second for the turn.
void Advance(Transform& moving, const Transform& end, float speed) {
    moving.SetPosition(MoveTowards(moving.Position(), end.Position(), speed * Time::Delta()));
    moving.SetRotation(RotateTowards(moving.Rotation(), end.Rotation(), speed * Time::Delta()));
}

}  // namespace

void Railroad::Init(const BaseComponent::InitArgs& args) {
    _train = train->GetSceneObject().AddComponent<Train>();
    _train->Data = trainData;
    _train->Effects = trainEffects;
    _lever = trainLever->GetSceneObject().AddComponent<Lever>();
    _lever->railroad = *this;
    bindingSlots.CharacterMap.clear();
    for (const Ref<FauxRailroad>& faux : fauxRailroads) {
        if (faux) faux->Init(args);
    }
}

void Railroad::FUpdate() {
    MultiCharacterFatality::FUpdate();
    // Bind is reached from inside this loop, so it must not add or remove map entries. Bound
    // characters stay listed, and for them Bind returns early.
    for (const auto& [character, slot] : bindingSlots.CharacterMap) {
        if (character) PullToSlot(*character, slot);
    }
    // The velocity is set anew at each physics step so that the hand keeps aiming at the handle; a
    // kinematic body would not follow it.
    if (_moveHandToLeverFlag && HasHand()) {
        Rigidbody& hand = Hand().Body();
        hand.SetKinematic(false);
        hand.SetVelocity(kHandToLeverSpeed * Normalize(_lever->HandPos->Position() - hand.Position()));
    }
}

// Returns -1 when no slot is free. A slot is taken as soon as CharacterMap names it, before its
// model exists, so two characters on their way cannot share one. With distances 3, 1 and 2 and the
// second slot taken, the result is index 2; on equal distances the lower index wins.
int Railroad::NearestFreeSlot(Vector3 hip) const {
    int nearest = -1;
    float nearestDistance = kInfinity;
    for (int index = 0; index < static_cast<int>(bindingSlots.slots.size()); ++index) {
        const bool taken =
            std::ranges::any_of(bindingSlots.CharacterMap, [&](const auto& entry) { return entry.second == index; });
        const float distance = Distance(bindingSlots.slots[index].transform->Position(), hip);
        if (!taken && distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool Railroad::ProcessCharacter(HoldableCharacter& character) {
    const int slot = NearestFreeSlot(character.bodyReferences.Hip().Position());
    if (slot < 0) return false;

    Hand().ReleaseObject();
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    character.ragdoll->ApplyStun(kInfinity);
    character.ragdoll->idleOverrideAnimation = {};
    character.ragdoll->SetEnabled(false);

    bindingSlots.CharacterMap.emplace_back(character, slot);
    for (const Ref<ParticleEffect>& effect : bindingSlots.slots[slot].bindingEffects) effect->Play();
    Hand().SetInputHandlingDisabled(true);
    FaceHandTo(bindingSlots.slots[slot].transform->Position());
    // Covers a body that does not get near enough to its slot. If PullToSlot has bound it by then,
    // Bind finds the slot's model and does nothing. The character may be gone when the time is up,
    // hence the Ref and its test.
    Frames().DoAction(
        [this, target = Ref(character), slot] {
            if (target) Bind(*target, slot);
        },
        bindingSlots.maxBindTime);
    return true;
}

// The speed shrinks with the distance: with a snappiness of 5 the hip moves at 10 units a second
// from 2 units away, but at 1 from 0.2. The approach has no sharp end of its own, so
// minBindDistance decides when it is over.
void Railroad::PullToSlot(HoldableCharacter& character, int slotIndex) {
    const Transform& slot = *bindingSlots.slots[slotIndex].transform;
    Rigidbody& hip = character.bodyReferences.Hip();
    hip.SetVelocity((slot.Position() - hip.Position()) * bindingSlots.snappiness);
    hip.MoveRotation(slot.Rotation());
    if (Distance(hip.Position(), slot.Position()) < bindingSlots.minBindDistance) Bind(character, slotIndex);
}

// Both PullToSlot and the timer in ProcessCharacter lead here, so a slot that already has its
// model is left alone. Without a bound model in ExtraModels nothing is swapped, and the character
// goes on being pulled.
void Railroad::Bind(HoldableCharacter& character, int slotIndex) {
    Slot& slot = bindingSlots.slots[slotIndex];
    if (slot.boundCharacter) return;
    const auto* looks = character.GetComponent<ExtraModels>();
    if (!looks || !looks->bound) return;

    // The spawn point becomes the model's parent, and Squash relies on that, since it scales the
    // parent.
    SceneObject& model = Instantiate(*looks->bound, {slot.characterSpawnPos.Get(), slot.characterSpawnPos->GetPose()});
    model.GetTransform().SetLocalScale(kOne);
    model.AddComponent<BoundCharacter>().DeadColor = character.deadColor;
    slot.boundCharacter = model;
    character.GetSceneObject().SetActive(false);
    character.GetTransform().SetPose(model.GetTransform().GetPose());
    character.GetTransform().SetPosition(character.GetTransform().Position() + kUp * kHiddenAbove);

    for (const Ref<ParticleEffect>& effect : slot.bindingEffects) effect->Stop();
    if (auto* animator = model.GetComponentInChildren<Animator>()) animator->SetInteger(kAnimIndex, 1);
    if (leverPulseEffect) leverPulseEffect->Play();
    SoundPlayer().CharacterGrab().Play();
    _moveHandToLeverFlag = true;
    if (HasHand()) FaceHandTo(trainLever->Position());
}

void Railroad::FaceHandTo(Vector3 point) const {
    Rigidbody& hand = Hand().Body();
    hand.SetRotation(LookRotation(point - hand.Position(), kUp));
}

bool Railroad::StartCondition() {
    return _lever && _lever->Pulled;
}

// Showing the train sets it off: Train::OnFrame then moves it from the start pose where
// Train::Recover parked it.
void Railroad::StartFatality() {
    train->GetSceneObject().SetActive(true);
    Sounds(kSoundNames[kTrensesi]).Play();
}

bool Railroad::FinishCondition() {
    return _train->DestinationReached;
}

void Railroad::FinishFatality() {
    HandCharacter& hand = Hand();
    hand.Body().SetKinematic(false);
    // The hand leaves the lever's handle before HandBack places it; otherwise it would go on
    // moving with the arm as that falls back.
    hand.GetTransform().SetParent(_lever->OldHandParent.Get());
    HandBack(handRecoveryPosition->GetPose());
    hand.animationModule.OverrideIdleAnim({});

    for (const Ref<HoldableCharacter>& character : ProcessedCharacters()) {
        if (character) character->Die(/*deactivate=*/true);
    }
    ForgetProcessedCharacters();
    train->GetSceneObject().SetActive(false);
    // Left as they were, Pulled would satisfy StartCondition at once and DestinationReached would
    // end the next run as it began.
    _lever->Recover();
    _train->Recover();
}

// The scale is assigned, not multiplied, so a second hit gives the same shape. Stopping the
// animator freezes the pose, and Squashed tells Lever::Accepts that this one is done.
void Railroad::BoundCharacter::Squash() {
    if (Transform* spawn = GetTransform().Parent()) spawn->SetLocalScale(kSquashed);
    if (auto* animator = GetComponentInChildren<Animator>()) animator->speed = 0;
    Squashed = true;
    for (SkinnedMeshRenderer* mesh : GetComponentsInChildren<SkinnedMeshRenderer>()) Paint(*mesh, DeadColor);
}

// Relies on the hierarchy: the first child is the arm, and the arm's first child is where the hand
// goes. Taking the target from the arm's present angles keeps OnFrame from swinging it at the
// start.
void Railroad::Lever::OnFirstFrame() {
    Arm = GetTransform().GetChild(0);
    HandPos = Arm->GetChild(0);
    targetRotation = Arm->LocalEulerAngles();
    Pulling = Recovering = false;
}

bool Railroad::Lever::Accepts(const Collider& other) const {
    if (Recovering || Pulled || !railroad->_moveHandToLeverFlag || !railroad->HasHand()) return false;
    HandCharacter& hand = railroad->Hand();
    if (other.AttachedBody() != &hand.Body() || hand.joint.Holded()) return false;
    if (hand.GetTransform().Parent() == HandPos.Get()) return false;
    const auto& map = railroad->bindingSlots.CharacterMap;
    if (map.empty()) return false;
    // Someone listed must still be unsquashed, and a character whose model is not made yet counts
    // as such. With one squashed and one on its way the lever accepts the hand; with both squashed
    // it refuses.
    return !std::ranges::all_of(map, [&](const auto& entry) {
        const Ref<SceneObject>& model = railroad->bindingSlots.slots[entry.second].boundCharacter;
        const auto* bound = model ? model->GetComponent<BoundCharacter>() : nullptr;
        return bound && bound->Squashed;
    });
}

void Railroad::Lever::OnTriggerEnter(Collider& other) {
    if (!Accepts(other)) return;
    HandCharacter& hand = railroad->Hand();
    OldHandParent = hand.GetTransform().Parent();
    hand.animationModule.OverrideIdleAnim(hand.animationModule.holdAnims.at(Station::kLimbGrip));
    hand.Body().SetKinematic(false);
    hand.GetTransform().SetParent(HandPos.Get(), Keep::Local);
    hand.GetTransform().SetLocalPose({kZero, Euler(kGripTurn)});
    if (railroad->leverPulseEffect) railroad->leverPulseEffect->Stop();
    // With the flag still up, FUpdate would give the hand its flight speed again and undo the stop
    // below.
    railroad->_moveHandToLeverFlag = false;
    hand.Body().SetVelocity(kZero);
    railroad->Helper().SetActive(*railroad, true);
    if (railroad->tapTapEffect) railroad->tapTapEffect->Play();
    Pulling = true;
    Recovering = false;
}

void Railroad::Lever::OnFrame() {
    if (!railroad) return;
    const float frame = Time::Delta();
    if (Pulling) {
        const bool pressed = railroad->Pressed();
        // Only the start of a press counts; holding adds nothing.
        if (pressed && !_lastInput) {
            targetRotation.y += kTapPull * frame;
            railroad->Sounds(kSoundNames[kKolcekme]).Play();
        }
        _lastInput = pressed;
        targetRotation.y -= kFallBack * frame;
        if (targetRotation.y < 0) targetRotation.y = 0;
        // Pulled goes by the target, while the visible arm may still be catching up. The clamp
        // makes the recovery start from exactly 90, so it lasts about 90 / 45 = 2 seconds.
        if (targetRotation.y > kPulledAngle) {
            Pulling = false;
            Pulled = true;
            targetRotation.y = kPulledAngle;
            if (railroad->tapTapEffect) railroad->tapTapEffect->Stop();
        }
    } else if (Recovering) {
        Pulled = false;
        targetRotation.y -= kFallBack * frame;
        if (targetRotation.y < 0) {
            targetRotation.y = 0;
            Recovering = false;
        }
    }
    Arm->SetLocalRotation(RotateTowards(Arm->LocalRotation(), Euler(targetRotation), kArmSpeed * frame));
}

void Railroad::Lever::Recover() {
    Pulled = false;
    Recovering = true;
}

void Railroad::Train::OnFirstFrame() {
    Recover();
}

void Railroad::Train::Recover() {
    GetTransform().SetPose(Data.startPoint->GetPose());
    GetSceneObject().SetActive(false);
    DestinationReached = false;
}

void Railroad::Train::OnFrame() {
    Transform& transform = GetTransform();
    const Vector3 next = MoveTowards(transform.Position(), Data.endPoint->Position(), Data.trainSpeed * Time::Delta());
    if (Distance(next, Data.endPoint->Position()) < kThere) DestinationReached = true;
    transform.SetPose(
        {next, RotateTowards(transform.Rotation(), Data.endPoint->Rotation(), Data.trainSpeed * Time::Delta())});
}

// Matches colliders by identity and gives null when none fits. The pointer leads into Effects, so
// it holds only while that vector is unchanged.
Railroad::TrainEffect* Railroad::Train::EffectOn(const Collider& collider) {
    const auto found =
        std::ranges::find_if(Effects, [&](const TrainEffect& effect) { return effect.trigger.Get() == &collider; });
    return found == Effects.end() ? nullptr : &*found;
}

void Railroad::Train::OnTriggerEnter(Collider& other) {
    if (auto* bound = other.GetComponent<BoundCharacter>()) bound->Squash();
    if (TrainEffect* effect = EffectOn(other); effect && effect->effect) effect->effect->Play();
}

void Railroad::Train::OnTriggerExit(Collider& other) {
    if (TrainEffect* effect = EffectOn(other); effect && effect->effect) effect->effect->Stop();
}

// Step is registered once, and _onCooldown keeps it idle until ResetTrain clears the flag. Player
// has to be set before JoinTrainSpawn, whose timer goes through it.
void FauxRailroad::Init(const BaseComponent::InitArgs& args) {
    Player = args.player;
    Player->GetRoutineManager().DoRoutine([this] { Step(); });
    _onCooldown = true;
    train->GetSceneObject().SetActive(false);
}

void FauxRailroad::Step() {
    if (_onCooldown) return;
    Advance(*train, *endPoint, trainSpeed);
    if (Distance(train->Position(), endPoint->Position()) >= kThere) return;
    _onCooldown = true;
    train->GetSceneObject().SetActive(false);
    // A delay of 10 with a deviation of 3 gives a wait between 7 and 13 seconds.
    const float delay =
        Random().Range(trainSpawnDelay - trainSpawnDelayDeviation, trainSpawnDelay + trainSpawnDelayDeviation);
    Player->GetRoutineManager().DoAction([this] { ResetTrain(); }, delay);
}

void FauxRailroad::ResetTrain() {
    _onCooldown = false;
    // Moved before it is shown, so the train does not appear for a moment at the far end where it
    // last stopped.
    train->SetPose(startPoint->GetPose());
    train->GetSceneObject().SetActive(true);
}

void FauxRailroad::JoinTrainSpawn() {
    Player->GetRoutineManager().DoAction([this] { ResetTrain(); }, trainFirstSpawnDelay);
}

void FauxRailroad::InterruptTrainSpawn() {
    _onCooldown = true;
    train->GetSceneObject().SetActive(false);
}

}  // namespace Varkel::Kolvark
