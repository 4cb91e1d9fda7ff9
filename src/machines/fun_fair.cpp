/*
 * Takes a carried figure through a chain of stages: placing it, a punch by the hand, a tapped
 * arrow that picks a slot, and the start of the station in that slot. Each stage is a timed
 * routine that ends in a callback, and the callback sets the next state and starts the next stage.
 * The physics update acts only while the booth waits. A booth that has not been used, with rewards
 * on, must first have a claim granted; a refused claim leads through a countdown back to waiting.
 * Slots and lamps are kept from top to bottom, an order that the arrow's range and the final
 * choice rely on.
 */
#include "machines/fun_fair.h"

#include <cmath>

#include "characters/character/holdable_character.h"
#include "flow/levels/base_level_player.h"
#include "flow/progress/a_game_progress.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/ragdoll/muscle.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FunFair::FatalitySlot, fatalityRes, material);
VARKEL_FIELDS(FunFair::CharacterPlaceModule, hipPose, time, velocityFactor);
VARKEL_FIELDS(FunFair::PunchModule, punchPose, punchBar, cameraTarget, handUpTime, punchTime, startDelay, downAmount,
              punchSoundEffect);
VARKEL_FIELDS(FunFair::FatalityBarModule::Lamp, left, right);
VARKEL_FIELDS(FunFair::FatalityBarModule, slotRes, lampRes, arrow, tapTapVibration, fatalitySelectVibration, taptap,
              cameraTarget, slotParent, punchBar, lampOpen, lampClose, questionMark, endDelay, zoomFactor, slotCount,
              time, arrowDecreaseSpeed, tapIncreaseSpeed, arrowSpeed);
VARKEL_FIELDS(FunFair::FatalityModule, spawnPose);
VARKEL_FIELDS(FunFair, enabled, startLevel, endLevel, rewardedEnabled, event_FunFair, fatalities, fatalityBarModule,
              fatalityModule, characterPlaceModule, punchModule, miniGame, environment, characterDetectCollider,
              detectColliderPositionAfterRewarded, detectColliderRadiusAfterRewarded, timeText,
              waitTimeForNextRewarded);

namespace {

/// Seconds between two swaps of the lamps' blink while the booth waits.
constexpr float kBlinkSeconds = 0.25f;

/// The share of the way a punch covers on a tick: `seconds` over the routine's progress, so the whole way whenever the
/// progress has not passed `seconds`, and the whole way for a routine of no length.
float PunchFraction(float seconds, float progress) {
    // Guards the division as well. With `seconds` at 0.5, a progress of 0.25 gives 2, clamped to
    // 1, and a progress of 0.8 gives 0.625.
    if (progress <= 0 || !(seconds > 0)) return 1;
    return Clamp01(seconds / progress);
}

/// `renderer`'s materials with the light, the second one, replaced.
std::vector<Ref<Material>> WithLight(const MeshRenderer& renderer, Material* light) {
    std::vector<Ref<Material>> materials = renderer.materials;
    // A renderer with fewer than two materials gets empty entries, so that the write to the second
    // one stays in range.
    if (materials.size() < 2) materials.resize(2);
    materials[1] = light;
    return materials;
}

}  // namespace

// The booth.

void FunFair::Start(const BaseComponent::InitArgs& args) {
    JoinLevel(BaseLevelPlayer::From(*args.player));
    fatalityBarModule.Init(*this);
    Steps().DoRoutine([this] { FUpdate(); });
    // Kept because the chosen station is created much later and is started with these same
    // arguments.
    initData = args;
    // The same test as at the pick-up: a booth that will start without a claim does without its
    // surroundings and detects figures in a different sphere.
    if (UsedBefore() || !RewardedEnabled()) {
        if (environment) environment->GetSceneObject().SetActive(false);
        if (characterDetectCollider) {
            characterDetectCollider->SetCenter(detectColliderPositionAfterRewarded);
            characterDetectCollider->SetRadius(detectColliderRadiusAfterRewarded);
        }
    }
    if (timeText) timeText->GetSceneObject().SetActive(false);
}

AGameContext& FunFair::Context() const {
    return BaseLevelPlayer::ContextOf(Player());
}

bool FunFair::UsedBefore() const {
    return Context().GameProgressValue().GetBool(save_FunFairUsed);
}

void FunFair::SetUsedBefore(bool used) const {
    Context().GameProgressValue().SetBool(save_FunFairUsed, used);
    Context().SaveProgress();
}

void FunFair::StoreFlag(const std::string& key) const {
    Context().GameProgressValue().SetBool(key, true);
    Context().SaveProgress();
}

void FunFair::FUpdate() {
    if (state != State::Waiting) return;
    if (HoldableCharacter* carried = _characterDetector.FindCarried()) {
        SetCharacter(*carried);
        Victim().SwitchMode(HoldableCharacter::Mode::Busy);
        // Letting go puts the figure back in its own ways, so one whose ad is refused can be picked up again.
        Hand().ReleaseObject();
        // Set before the claim is made, because the answer is acted on only in this state and
        // could otherwise be lost if it came at once. It also stops later ticks from taking a
        // second figure.
        state = State::Ignored;
        if (UsedBefore() || !RewardedEnabled()) {
            InitSequence();
        } else {
            // The claim sends the offer's event itself, and its outcome after it: sent here too, every offer would
            // count twice. The answer may come once the level has gone.
            Ref<FunFair> self = this;
            Context().ClaimReward(event_FunFair, [self](AGameContext::ClaimResult result) {
                if (self) self->OnClaim(result);
            });
        }
    }
    fatalityBarModule.WaitingLampUpdate();
}

void FunFair::OnClaim(AGameContext::ClaimResult result) {
    switch (result) {
        case AGameContext::ClaimResult::Claimed:
            // A grant can arrive after the countdown has put the booth back to waiting and
            // forgotten the figure. Such a grant neither starts the sequence nor marks the booth
            // as used.
            if (state != State::Ignored || !HasCharacter()) return;
            InitSequence();
            SetUsedBefore(true);
            return;
        case AGameContext::ClaimResult::Failed:
        case AGameContext::ClaimResult::Canceled:
            if (state == State::Ignored) StartRewardedTimer();
            return;
        // Not an outcome, so the booth goes on waiting for one.
        case AGameContext::ClaimResult::Impression: return;
    }
}

void FunFair::StartRewardedTimer() {
    if (timeText) timeText->GetSceneObject().SetActive(true);
    Steps().DoRoutine(
        [this](float progress) {
            // Rounds so that the last second reads 1 and not 0. With a wait of 10, a progress of
            // 0.05 leaves 9.5 and shows 10, while a progress of 1 shows 1.
            const int seconds = static_cast<int>(std::trunc(waitTimeForNextRewarded * (1 - progress))) + 1;
            if (timeText) timeText->text = std::to_string(seconds);
        },
        waitTimeForNextRewarded,
        [this] {
            // A claim granted meanwhile has started the sequence, which keeps its figure.
            if (state != State::Ignored) return;
            ForgetCharacter();
            // Figures gathered before the refusal have to be detected again before the booth can
            // take one.
            _characterDetector.Clear();
            state = State::Waiting;
            if (timeText) timeText->GetSceneObject().SetActive(false);
        });
}

void FunFair::OnDestroy() {
    // The limbs are held from the start of the sequence until the bar ends, so a booth destroyed
    // in between must let them go here.
    HoldableCharacter::LetLimbsGo(_stretched);
    MiniGameBehaviour::OnDestroy();
}

void FunFair::InitSequence() {
    if (environment) environment->GetSceneObject().SetActive(false);
    state = State::CharacterPlacing;
    HoldableCharacter::HoldLimbsOf(_stretched, Victim());
    characterPlaceModule.Init(*this, [this] { OnPlacementEnd(); });
    // The figure has been let go already and stands on its own; the hand stays in view.
    TakeFigure(HandAway::ShownAwake);
}

void FunFair::OnPlacementEnd() {
    state = State::Punching;
    punchModule.Init(*this, [this] { OnPunchEnd(); });
}

void FunFair::OnPunchEnd() {
    state = State::FatalitySelecting;
    fatalityBarModule.StartSequence([this] { OnBarSequenceEnd(); });
}

void FunFair::OnBarSequenceEnd() {
    Victim().SwitchMode(HoldableCharacter::Mode::Normal);
    state = State::PlayingFatality;
    // The placing stopped steering the hip two stages ago, so it is put back on its spot before
    // the limbs are released and the next station takes over.
    Victim().bodyReferences.Hip().SetPosition(GetTransform().TransformPoint(characterPlaceModule.hipPose.position));
    HoldableCharacter::LetLimbsGo(_stretched);
    // The arrow has not moved since the bar's routine ended, so this finds the same slot that was
    // chosen then.
    const FatalitySlot& chosen = fatalityBarModule.GetSelectedSlot();
    fatalityModule.InstantiateFatality(*this, *chosen.fatalityRes);
}

// Placing.

Vector3 FunFair::CharacterPlaceModule::Target() const {
    return funFair->GetTransform().TransformPoint(hipPose.position);
}

void FunFair::CharacterPlaceModule::Init(FunFair& station, std::function<void()> onHoldEnd) {
    funFair = &station;
    _onHoldEnd = std::move(onHoldEnd);
    // A reference rather than a pointer to the figure, checked on each step, as the figure may go
    // away before the time is up.
    Ref<HoldableCharacter> character = &station.Victim();
    station.Steps().DoRoutine(
        [this, character](float) {
            if (!character) return;
            Rigidbody& hip = character->bodyReferences.Hip();
            // The speed is in proportion to the distance left: with a factor of 10, a hip 0.3
            // units away moves at 3 units a second and slows as it nears. The stage ends by time
            // and not on arrival, so the end handler has to cover whatever distance remains.
            hip.SetVelocity(velocityFactor * (Target() - hip.Position()));
        },
        time, [this] { OnPlacementEnd(); });
}

void FunFair::CharacterPlaceModule::OnPlacementEnd() {
    // The punch is set up before the figure is stopped and snapped into place. That works because
    // the setup reads the hand, the bar and its own poses, but nothing of the figure.
    if (_onHoldEnd) _onHoldEnd();
    HoldableCharacter& character = funFair->Victim();
    for (const Muscle& muscle : character.ragdoll->puppet->Muscles()) {
        // Without this the bodies would keep the speed that the steering gave them and drift off
        // after the snap.
        muscle.body->SetVelocity(kZero);
        muscle.body->SetAngularVelocity(kZero);
    }
    character.bodyReferences.Hip().SetPosition(Target());
}

// The punch.

Vector3 FunFair::PunchModule::PunchPoint() const {
    return FunFair_->GetTransform().TransformPoint(punchPose.position);
}

void FunFair::PunchModule::Init(FunFair& station, std::function<void()> onPunchEnd) {
    FunFair_ = &station;
    station.Helper().GetTransform().SetPosition(cameraTarget->Position());
    const Vector3 point = PunchPoint();
    const Vector3 toBar = punchBar->Position() - point;
    // A bar exactly at the punch point gives no direction to look in, so the hand keeps its
    // rotation.
    const Quaternion facing = SqrLength(toBar) > 0 ? LookRotation(toBar) : station.Hand().GetTransform().Rotation();
    station.PlaceHand({point, facing});
    HandCharacter::AnimationModule& animation = station.Hand().animationModule;
    animation.OverrideIdleAnim(animation.fistAnimation);
    // The punch places the bar by its offset from this point on each tick, so the steps do not add
    // up.
    basePunchBarPos = punchBar->Position();
    // Three steps nested in order: the delay, the raising of the hand, then the sound and the
    // blow. The lambdas are mutable so that the end callback can be moved inward from one to the
    // next, and the last routine takes it.
    station.Steps().DoAction(
        [this, &station, onPunchEnd = std::move(onPunchEnd)]() mutable {
            station.Steps().DoRoutine([this](float progress) { HandUp(progress); }, handUpTime,
                                      [this, &station, onPunchEnd = std::move(onPunchEnd)]() mutable {
                                          punchSoundEffect.SpawnItem(kZero, &station.GetTransform());
                                          station.Steps().DoRoutine([this](float progress) { PunchUpdate(progress); },
                                                                    punchTime, std::move(onPunchEnd));
                                      });
        },
        startDelay);
}

// The fraction applies to the gap still left, not to the whole path: 1 asks for the target at
// once, while 0.5 halves the remaining distance on each tick.
void FunFair::PunchModule::MoveHand(Vector3 target, float fraction) const {
    Rigidbody& body = FunFair_->Hand().Body();
    body.MovePosition(Lerp(body.Position(), target, fraction));
}

void FunFair::PunchModule::HandUp(float progress) {
    MoveHand(PunchPoint() + kUp * downAmount, PunchFraction(handUpTime, progress));
}

// The hand goes from `downAmount` above the punch point to the same distance below it, while the
// bar sinks by one `downAmount` at most. With an amount of 0.4 and a fraction of 0.5 the bar is
// 0.2 below its base.
void FunFair::PunchModule::PunchUpdate(float progress) {
    const float fraction = PunchFraction(punchTime, progress);
    MoveHand(PunchPoint() - kUp * downAmount, fraction);
    punchBar->SetPosition(basePunchBarPos - kUp * (downAmount * fraction));
}

// The bar.

void FunFair::FatalityBarModule::Lamp::OnFirstFrame() {
    Transform& transform = GetTransform();
    // A lamp with a missing child keeps that side empty, and the code that lights the lamps then
    // skips the whole lamp.
    if (transform.ChildCount() > 0) left = transform.GetChild(0).GetSceneObject().GetComponent<MeshRenderer>();
    if (transform.ChildCount() > 1) right = transform.GetChild(1).GetSceneObject().GetComponent<MeshRenderer>();
}

void FunFair::FatalityBarModule::Init(FunFair& station) {
    funFair = &station;
    // Must come before the slots are made: this is the pitch of the column, and half of it decides
    // which slot the arrow is on.
    _height = slotRes->GetComponent<MeshRenderer>()->GetBounds().Size().y;
    CreateSlots();
}

void FunFair::FatalityBarModule::CreateSlots() {
    const std::vector<FatalitySlot>& offered = funFair->fatalities;
    // Without a station to offer there is nothing to repeat down the column.
    if (!slotInfo.empty() || offered.empty()) return;
    for (int i = 0; i < slotCount; ++i) {
        SceneObject& slot = Instantiate(*slotRes, slotParent.Get());
        SceneObject& lamp = Instantiate(*lampRes, slotParent.Get());
        Lamp& lights = lamp.AddComponent<Lamp>();
        // The offer repeats down the column: three entries over seven slots give 0, 1, 2, 0, 1, 2,
        // 0.
        const FatalitySlot& entry = offered[i % offered.size()];
        (void)FatalityUsedBefore(*entry.fatalityRes, questionMark.Get());
        slot.GetComponent<MeshRenderer>()->SetSharedMaterial(entry.material);
        const Vector3 lowered = kDown * (_height * static_cast<float>(i));
        slot.GetTransform().SetPosition(slotRes->GetTransform().Position() + lowered);
        // Placed from the slot's template and not the lamp's own, so that each lamp is level with
        // its slot.
        lamp.GetTransform().SetPosition(slotRes->GetTransform().Position() + lowered);
        slotInfo.emplace_back(&slot.GetTransform(), entry);
        slotLamps.emplace_back(&slot.GetTransform(), &lights);
    }
    lampRes->SetActive(false);
    slotRes->SetActive(false);
}

bool FunFair::FatalityBarModule::FatalityUsedBefore(const SceneObject& fatality, const Material*) const {
    // An object without this interface has no name to look up and counts as not used. The key must
    // match the one stored when a station is handed over.
    const auto* station = fatality.GetComponent<IFatality>();
    if (!station) return false;
    return funFair->Context().GameProgressValue().GetBool(save_FatalityPrefix + station->Name());
}

FunFair::FatalityBarModule::Lamp* FunFair::FatalityBarModule::LampOf(const Transform& slot) const {
    for (const auto& [transform, lamp] : slotLamps) {
        if (transform.Get() == &slot) return lamp.Get();
    }
    return nullptr;
}

float FunFair::FatalityBarModule::ArrowHeight() const {
    return arrow->GetTransform().Position().y;
}

void FunFair::FatalityBarModule::StartSequence(std::function<void()> callback) {
    // Needs at least one slot. The last one is the lowest, so it gives the bottom of the arrow's
    // range and the first one gives the top.
    _minArrowHeight = slotInfo.back().first->Position().y;
    _maxArrowHeight = slotInfo.front().first->Position().y;
    // The target starts halfway: between 1 and 5 it is 3. The arrow itself is not moved there but
    // travels to it.
    _targetArrowHeight = (_minArrowHeight + _maxArrowHeight) / 2;
    // A press already held when the bar starts is not a tap; it has to be let go first.
    _lastInput = funFair->Pressed();
    funFair->Frames().DoRoutine(
        [this] {
            UpdateLamps();
            MoveArrow();
            const bool pressed = funFair->Pressed();
            if (pressed && !_lastInput) {
                // Raises the target, not the arrow, which follows at its own speed. The cap keeps
                // fast tapping from storing up height above the top slot.
                _targetArrowHeight = std::min(_targetArrowHeight + tapIncreaseSpeed, _maxArrowHeight);
                if (tapTapVibration) tapTapVibration->Play();
            }
            _lastInput = pressed;
        },
        static_cast<float>(time), [this] { EndSequence(); });
    onSequenceEnd = std::move(callback);
    Transform& anchor = funFair->Helper().GetTransform();
    anchor.SetPose(cameraTarget->GetPose());
    if (taptap) taptap->Play();
}

void FunFair::FatalityBarModule::UpdateLamps() {
    const float arrowHeight = ArrowHeight();
    for (const auto& [slot, lamp] : slotLamps) {
        if (!lamp || !lamp->left || !lamp->right) continue;
        // Uses the same limit as the final choice, so, an exact tie aside, the highest lit lamp
        // marks the slot that would be picked now.
        const bool dark = slot->Position().y > arrowHeight + _height / 2;
        std::vector<Ref<Material>> materials = WithLight(*lamp->left, dark ? lampClose.Get() : lampOpen.Get());
        lamp->left->materials = materials;
        lamp->right->materials = std::move(materials);
    }
}

void FunFair::FatalityBarModule::MoveArrow() {
    const float dt = Time::Delta();
    // The target keeps sinking to the bottom slot, so height has to be held by tapping: at 1 unit
    // a second and 0.5 a tap, two taps a second keep it level.
    _targetArrowHeight = MoveTowards(_targetArrowHeight, _minArrowHeight, arrowDecreaseSpeed * dt);
    Transform& transform = arrow->GetTransform();
    const Vector3 at = transform.Position();
    transform.SetPosition(MoveTowards(at, {at.x, _targetArrowHeight, at.z}, arrowSpeed * dt));
}

void FunFair::FatalityBarModule::EndSequence() {
    Transform& anchor = funFair->Helper().GetTransform();
    const Vector3 toArrow = arrow->GetTransform().Position() - anchor.Position();
    // Turned first, because the zoom below moves along the new forward direction. An anchor
    // exactly at the arrow keeps its rotation.
    if (SqrLength(toArrow) > 0) anchor.SetRotation(LookRotation(toArrow));
    anchor.SetPosition(anchor.Position() + anchor.Forward() * zoomFactor);
    if (fatalitySelectVibration) fatalitySelectVibration->Play();
    (void)GetSelectedSlot();
    funFair->Steps().DoAction(
        [this] {
            // The bar is hidden after the callback, which still reads the chosen slot and starts
            // the station.
            if (onSequenceEnd) onSequenceEnd();
            if (punchBar) punchBar->GetSceneObject().SetActive(false);
        },
        endDelay);
    if (taptap) taptap->Stop();
}

const FunFair::FatalitySlot& FunFair::FatalityBarModule::GetSelectedSlot() {
    const float arrowHeight = ArrowHeight();
    // An arrow that has sunk further than half a pitch below the bottom slot still picks that slot.
    auto chosen = std::prev(slotInfo.end());
    // Going from top to bottom, the first slot under the limit is the one closest to the arrow.
    // With a pitch of 1, slots at 4, 3, 2 and 1 and the arrow at 2.3, the limit is 2.8 and the
    // slot at 2 is chosen.
    for (auto slot = slotInfo.begin(); slot != slotInfo.end(); ++slot) {
        if (slot->first->Position().y < arrowHeight + _height / 2) {
            chosen = slot;
            break;
        }
    }
    chosen->first->GetSceneObject().GetComponent<MeshRenderer>()->SetSharedMaterial(chosen->second.material);
    return chosen->second;
}

void FunFair::FatalityBarModule::WaitingLampUpdate() {
    const float now = Time::PhysicsNow();
    if (now - lastLampUpdateTime < kBlinkSeconds) return;
    lastLampUpdateTime = now;
    // Starting from 0 and 1 in turn makes neighbouring lamps opposite and swaps them at each
    // blink.
    int counter = left ? 1 : 0;
    left = !left;
    for (const auto& [slot, lamp] : slotLamps) {
        // Counted before the lamp is checked, so a skipped lamp does not upset the pattern of
        // those below it.
        const bool odd = counter++ % 2 == 1;
        // A lamp that has not been shown yet has not found its renderers.
        if (!lamp || !lamp->left || !lamp->right) continue;
        std::vector<Ref<Material>> leftMaterials = WithLight(*lamp->left, odd ? lampClose.Get() : lampOpen.Get());
        // The right side gets the opposite light to the left, so the two halves of a lamp
        // alternate as well.
        lamp->right->materials = WithLight(*lamp->left, odd ? lampOpen.Get() : lampClose.Get());
        lamp->left->materials = std::move(leftMaterials);
    }
}

// The hand-over.

void FunFair::FatalityModule::InstantiateFatality(FunFair& station, const SceneObject& fatality) const {
    // Takes off the fist that the punch set as the hand's idle pose.
    station.Hand().animationModule.OverrideIdleAnim({});
    station.HandFigureOn();
    Transform& booth = station.GetTransform();
    SceneObject& created = Instantiate(fatality, &booth);
    created.GetTransform().SetPose({booth.TransformPoint(spawnPose.position), kIdentity});
    // Turns the new station to face the opposite way: a booth at a yaw of 30 degrees gives 210.
    created.GetTransform().SetRotation(Euler(booth.EulerAngles() + Vector3(0, 180, 0)));
    created.SetActive(true);
    station._fatality = created;
    if (auto* extension = created.GetComponent<IComponentExtension>()) extension->Start(station.initData);
    // The name is read from the source object and not the created one, as the lookup of used
    // stations does, so both build the same key.
    if (const auto* chosen = fatality.GetComponent<IFatality>())
        station.StoreFlag(save_FatalityPrefix + chosen->Name());
}

}  // namespace Varkel::Kolvark
