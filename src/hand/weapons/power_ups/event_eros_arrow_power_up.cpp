/*
 * Runs a bow scene in which the held character is shot and then carried off on wings. BeginUse
 * prepares the character, RiseEnd aims the bow and starts the per-frame FUpdate, and that routine
 * draws the string until Shoot hands over to the projectile. Both the projectile's trigger and a
 * miss timer lead to ArrowHit, whose collided flag lets its effects happen once. From there
 * GushOutHeart follows the fly-away animation, and FloatAway kills the character, finishes the use
 * and brings the hand back.
 */
#include "hand/weapons/power_ups/event_eros_arrow_power_up.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "hand/weapons/power_ups/event_steps.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {
namespace {

// Both aim heights are measured along kUp from characterChest, which BeginUse fills with the hip.
// With the hip at height 2, the bow faces a point at height 6 while the arrow is sent towards
// height 3.
constexpr float kBowAimHeight = 4;
constexpr float kArrowAimHeight = 1;
constexpr float kArrowImpulse = 100;
constexpr float kReleaseSeconds = 0.05f;
constexpr float kDrawStartDelay = 0.1f;
constexpr float kBalloonDelay = 0.75f;
constexpr float kGrowDelay = 0.2f;
/// The wings sit this far below the head's root bone.
constexpr Vector3 kWingsPlace{0, -2, 0};
/// Units a physics step of frame that the hip rises.
constexpr float kRiseSpeed = 3;
constexpr float kRemovedAfter = 5;
constexpr float kMaxBlend = 100;

}  // namespace

VARKEL_FIELDS(EventErosArrowPowerUp, weapon, stretchTime, noTensionTransform, maxTensionTransform, arrowHand, arrow,
              skinnedMeshRenderers, projectile, wingsPrefab, secondHandModule, vibration, arrowOnHitEffect);
VARKEL_FIELDS(EventErosArrowPowerUp::ArrowBehavior);

// Has to run before Shoot, because the LookAt here sets the forward axis that Shoot pushes along.
// Without a chest the arrow keeps the direction it already had.
EventErosArrowPowerUp::ArrowBehavior& EventErosArrowPowerUp::ArrowBehavior::Init(EventErosArrowPowerUp& owner) {
    _owner = owner;
    if (owner.characterChest) GetTransform().LookAt(owner.characterChest->Position() + kUp * kArrowAimHeight, kUp);
    return *this;
}

void EventErosArrowPowerUp::ArrowBehavior::Shoot() {
    if (Rigidbody* body = GetComponent<Rigidbody>())
        body->AddForce(GetTransform().Forward() * kArrowImpulse, ForceMode::Impulse);
}

void EventErosArrowPowerUp::ArrowBehavior::OnTriggerEnter(Collider& other) {
    if (collided || !_owner) return;
    const HoldableCharacter* struck = HoldableCharacter::TryGetCharacter(other.AttachedBody());
    // A touch on scenery or on another character is ignored, and the arrow stays live for a later
    // one.
    if (!struck || struck != _owner->Character()) return;
    _owner->ArrowHit(*this);
}

void EventErosArrowPowerUp::BeginUse() {
    secondHandModule.Init(Helper().GetTransform(), *weapon);
    TakeFigure(HandAway::HiddenForTheScene);
    HoldableCharacter& character = Victim();
    characterChest = character.bodyReferences.Hip().GetTransform();
    character.fallChecker.fallHeight = kEventFallHeight;
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    character.PlayFace(character.faceAnimationModule.cry2);
}

// fUpdate calls into this object, so it is stopped before the object goes, and a vibration left
// over from a half-finished draw ends with it.
void EventErosArrowPowerUp::OnDestroy() {
    fUpdate.Stop();
    StopVibration();
}

void EventErosArrowPowerUp::RiseEnd() {
    ShowHint(true);
    AimAtCharacter();
    HoldableCharacter& character = Victim();
    const Vector3 toBow = weapon->Position() - character.bodyReferences.Hip().Position();
    // A zero vector cannot be normalised, so the character keeps its facing when bow and hip
    // coincide.
    if (Length(toBow) > 0) character.ragdoll->SetCharacterDirection(Normalize(toBow));
    Frames().DoAction(
        [this](bool completed) {
            if (completed) fUpdate = Frames().DoRoutine([this] { FUpdate(); });
        },
        kDrawStartDelay);
}

void EventErosArrowPowerUp::AimAtCharacter() const {
    if (characterChest) weapon->LookAt(characterChest->Position() + kUp * kBowAimHeight, weapon->Up());
}

void EventErosArrowPowerUp::FUpdate() {
    if (!HasCharacter() || Victim().IsDead()) {
        fatalityEndSequence.time = 0.2f;
        FinishUsing();
        RestoreHand(0.3f);
        fUpdate.Stop();
    }
    AimAtCharacter();
    if (!Pressed()) _pressedLastFrame = false;
    // The finger that held the hand must be lifted once before the bow is drawn.
    if ((Pressed() && _pressedLastFrame) || _hasShot) return;
    // Full draw is remembered, so the string then stays back until the finger is lifted. When Draw
    // reaches it on this very frame the finger is still down, so the shot waits for a later frame.
    if (!_hasStrechedAllTheWay) {
        Draw();
        if (!_hasStrechedAllTheWay) return;
    }
    if (!Pressed()) Shoot();
}

// Adds to the draw while the finger is down and takes from it while it is up, so an early release
// loses progress gradually instead of shooting. With a step of 0.02, holding for 25 frames gives
// 0.5, and lifting for 10 brings it back to 0.3.
void EventErosArrowPowerUp::Draw() {
    // A step of physics time each frame, as the bow was tuned.
    const float step = Time::PhysicsDelta();
    if (Pressed() && _stretchProgress < stretchTime) {
        _stretchProgress += step;
        PlayVibration();
        Sounds(bow_stretch_sound).PlayOnce();
    } else if (Pressed()) {
        _hasStrechedAllTheWay = true;
        StopVibration();
        Sounds(bow_stretch_sound).StopAll();
    } else {
        _stretchProgress -= step;
        StopVibration();
        Sounds(bow_stretch_sound).StopAll();
    }
    // Stops a long release from running the progress below zero, which would make the next draw
    // take longer than stretchTime.
    _stretchProgress = Clamp(_stretchProgress, 0.f, stretchTime);
    SetBowAnimationProgress(_stretchProgress / stretchTime);
}

void EventErosArrowPowerUp::Shoot() {
    _hasShot = true;
    ShowHint(false);
    // Ends aiming and drawing, so the routine no longer moves the string while the release plays
    // from full draw back to rest.
    fUpdate.Stop();
    Frames().DoAction(
        [this](bool) {
            SetBowAnimationProgress(0);
            arrow->GetSceneObject().SetActive(false);
            projectile->GetSceneObject().SetActive(true);
            ArrowBehavior& flying = projectile->GetSceneObject().AddComponent<ArrowBehavior>().Init(*this);
            flying.Shoot();
            Sounds(bow_shot_sound).Play();
            // An arrow that misses would leave the hand away for good.
            const Ref<ArrowBehavior> shot = flying;
            // A shot already resolved by the trigger is left alone when the time is up, and one
            // that no longer exists is dropped.
            Steps().DoAction(
                [this, shot](bool completed) {
                    if (completed && shot && !shot->collided) ArrowHit(*shot);
                },
                kMissSeconds);
        },
        kReleaseSeconds, [this](float progress) { SetBowAnimationProgress(1 - progress); });
}

void EventErosArrowPowerUp::ArrowHit(ArrowBehavior& flying) {
    if (flying.collided) return;
    // Set before anything else happens, so that a second touch or the miss timer cannot add
    // another pair of wings.
    flying.collided = true;
    Steps().DoAction(
        [this](bool completed) {
            if (completed) Sounds(ballon_sound).Play();
        },
        kBalloonDelay);

    if (HasCharacter()) {
        HoldableCharacter& character = Victim();
        SkinnedMeshRenderer* wingMesh = nullptr;
        if (const SkinnedMeshRenderer* head = character.bodyReferences.HeadMeshRenderer().Get()) {
            // Hanging the wings from the root bone makes them follow the animated head; a mesh
            // without one offers its own transform. With no head mesh the character flies off
            // without wings.
            Transform* root = head->rootBone ? head->rootBone.Get() : &head->GetTransform();
            SceneObject& wings = Instantiate(*wingsPrefab, root);
            wings.GetTransform().SetLocalPosition(kWingsPlace);
            wings.GetTransform().SetLocalRotation(kIdentity);
            wings.GetTransform().SetLocalScale(kOne);
            wingMesh = wings.GetComponentInChildren<SkinnedMeshRenderer>();
        }
        LiftOutOfTheScene(character, character.animationModule.eventErosFlyAwayAnim,
                          character.faceAnimationModule.eventErosFlyAwayFaceAnim, /*bodyPriority=*/0);
        // The routine outlives this call, so it holds a Ref: the wings may have no skinned mesh,
        // or may be gone by the time it runs.
        const Ref<SkinnedMeshRenderer> wings = wingMesh;
        Frames().DoAction(
            [this, wings](bool completed) {
                if (completed) gushOutHeart = Frames().DoRoutine([this, wings] { GushOutHeart(wings.Get()); });
            },
            kGrowDelay);
    }

    // The effect goes where the arrow points, not where the trigger was touched: the ray skips
    // triggers and takes the first solid collider ahead of the tip. If it meets nothing, no effect
    // is spawned.
    const Transform& tip = flying.GetTransform();
    if (auto hit = Physics::Raycast({tip.Position(), tip.Forward()}, kInfinity, kAllLayers, QueryTriggers::Ignore))
        arrowOnHitEffect.SpawnItem(hit->point);
    flying.GetSceneObject().SetActive(false);
}

/// The wings grow as the fly-away plays, and at its end the character floats off.
void EventErosArrowPowerUp::GushOutHeart(SkinnedMeshRenderer* wings) {
    if (!HasCharacter()) return gushOutHeart.Stop();
    // Progress through the current state drives both the growth and the end: at 0.4 the blend
    // weight is 40, and from 1 on it is held at 100 and FloatAway takes over.
    const float t = Victim().GetAnimator().CurrentState(0).normalizedTime;
    if (wings) wings->SetBlendShapeWeight(0, Clamp01(t) * kMaxBlend);
    if (t < 1) return;
    gushOutHeart.Stop();
    FloatAway();
}

void EventErosArrowPowerUp::FloatAway() {
    // Whether it is still alive or not, the end comes at once; dying twice does nothing.
    Victim().Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/true);
    FinishUsing();
    RestoreHand(2);
    // The two actions below hold this reference and not the power-up, and each checks it before
    // touching the character.
    const Ref<HoldableCharacter> floating = Victim();
    Frames().DoAction(
        [floating](bool) {
            if (floating) floating->GetSceneObject().SetActive(false);
        },
        kRemovedAfter);
    // It floats until it is removed, also when the power-up has gone.
    Frames().DoRoutine(
        [floating](float) {
            if (!floating || !floating->GetSceneObject().ActiveInHierarchy()) return;
            Rigidbody& hip = floating->bodyReferences.Hip();
            // A kinematic body is not pulled down by gravity, so MovePosition alone sets the
            // climb. With a physics step of 0.02, each run lifts the hip by 0.06.
            hip.SetKinematic(true);
            hip.MovePosition(hip.Position() + kUp * (kRiseSpeed * Time::PhysicsDelta()));
        },
        kRemovedAfter);
}

void EventErosArrowPowerUp::RestoreHand(float seconds) {
    const Ref<HandCharacter> hand = Hand();
    Frames().DoAction(
        [this, hand](bool) {
            // The bool is ignored, so the hand is brought back even if the wait is cut short.
            if (!hand) return;
            HideHandUntilTheEnd();
            hand->GetSceneObject().SetActive(true);
        },
        seconds);
}

void EventErosArrowPowerUp::PlayVibration() {
    // Draw calls this on each frame of drawing; the flag lets the effect start once instead of
    // restarting.
    if (_vibrationPlaying || !vibration) return;
    vibration->Play();
    _vibrationPlaying = true;
}

void EventErosArrowPowerUp::StopVibration() {
    if (!_vibrationPlaying || !vibration) return;
    vibration->Stop();
    _vibrationPlaying = false;
}

// One value moves the drawing hand and bends the bow meshes, which keeps them in step: 0.25 puts
// the hand a quarter of the way to full tension and sets a weight of 25.
void EventErosArrowPowerUp::SetBowAnimationProgress(float t) const {
    t = Clamp01(t);
    arrowHand->skinAnchor->SetPosition(Lerp(noTensionTransform->Position(), maxTensionTransform->Position(), t));
    for (const Ref<SkinnedMeshRenderer>& mesh : skinnedMeshRenderers) {
        if (mesh) mesh->SetBlendShapeWeight(0, t * kMaxBlend);
    }
}

}  // namespace Varkel::Kolvark
