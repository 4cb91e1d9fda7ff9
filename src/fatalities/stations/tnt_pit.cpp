/*
 * Runs a detonator station from the first character brought to the last blast. A character handed
 * to ProcessCharacter is dragged to the pit by PullStep, and once enough have arrived
 * StartCondition lets BeginDetonation fly the hand to the plunger. ReadyHand then parents the hand
 * there, the box's OnFrame turns a fresh tap into the plunger's travel, and its Used flag ends the
 * fatality. FinishFatality sets off the charges on a timetable and leaves the hand's return and
 * the deaths to AfterDetonation. The pit and its box share the hand, charactersSoFar and
 * moveHandToDetonatorFlag, so the steps depend on that order.
 */
#include "fatalities/stations/tnt_pit.h"

#include <algorithm>

#include "characters/character/character_data.h"
#include "characters/character/holdable_character.h"
#include "control/camera/camera_controller.h"
#include "control/extra_reusable_items.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/extra_models.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_manager.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(TNTPit::DetonatorBox);
VARKEL_FIELDS(TNTPit, detonatorBox, detonatorBoxArm, detonatorBoxLight, detonatorBoxArmDetonationTarget,
              detonatorBoxArmWindingTime, handParentWhileDetonating, handParentAfterDetonation, detonatorText,
              handTravelTime, tnts, maxRequiredCharacters, pullLocation, pullTime, pullForce, tapTapEffect, offset,
              disableCharactersAfterNExplosions, minDelay, maxDelay, numBonesPerExplosion, boneImpulseMultiplier,
              boneDirectionVariance, cameraShakeEffect);

namespace {

constexpr int kEnemyTeam = 1;
const Color kBlastLight = {1, 0.18f, 0.2f, 1};

}  // namespace

// With maxRequiredCharacters at 3, five live enemies give 3 and two give 2. It is worked out anew
// at each call, so the target can change while characters are being collected.
int TNTPit::RequiredCharacters() const {
    return std::min(maxRequiredCharacters, CharacterData::GetForPlayer(Player()).GetCurrentCount(kEnemyTeam));
}

// Takes the first of these that exists: the camera under the level's controller, the controller
// itself, the main camera, the pit. In the last case the sign is aimed at the pit's own position.
Vector3 TNTPit::CamPos() const {
    if (controller) {
        if (const auto* camera = controller->GetComponentInChildren<Camera>()) return camera->GetTransform().Position();
        return controller->GetTransform().Position();
    }
    const Camera* main = Camera::Main();
    return main ? main->GetTransform().Position() : GetTransform().Position();
}

void TNTPit::Init(const BaseComponent::InitArgs&) {
    _detonatorBox = detonatorBox->AddComponent<DetonatorBox>();
    _detonatorBox->Pit = *this;
    // The plunger's rest position has to be read before any winding, since OnFrame interpolates
    // from it on each frame of the travel.
    _detonatorBox->_armOrigPos = detonatorBoxArm->Position();
    detonatorText->text = std::to_string(RequiredCharacters());
    controller = CameraController::FindOrCreateForLevel<CameraController>(Player());

    // Sorting by a random key shuffles the charges, so they go off in a different order from one
    // level to the next. The projection compares the keys alone and never the references.
    std::vector<std::pair<float, Ref<SceneObject>>> keyed;
    for (const Ref<SceneObject>& charge : tnts) keyed.emplace_back(Random().Value(), charge);
    std::ranges::sort(keyed, {}, &std::pair<float, Ref<SceneObject>>::first);
    explosions = {*this, {}};
    for (const auto& [key, charge] : keyed) explosions.TNTs.push_back(charge);
}

void TNTPit::NUpdate() {
    Transform& sign = detonatorText->GetTransform();
    const Vector3 camera = CamPos();
    // The camera's x and z are taken with the sign's own height, so the sign turns about the
    // vertical and does not tilt. The half turn that follows leaves its forward axis pointing away
    // from the camera.
    sign.LookAt({camera.x, sign.Position().y, camera.z});
    sign.SetRotation(Euler(0, 180, 0) * sign.Rotation());
    // Counts characters as soon as they are accepted, whereas charactersSoFar waits for the pull
    // to end. With 3 required and 1 accepted it shows 2.
    detonatorText->text = std::to_string(RequiredCharacters() - static_cast<int>(ProcessedCharacters().size()));
}

void TNTPit::FUpdate() {
    MultiCharacterFatality::FUpdate();
    PullStep();
    if (moveHandToDetonatorFlag) FlyHandStep();
}

// The clock restarts with each change of character, so every pull gets its full pullTime.
void TNTPit::SetPulledCharacter(HoldableCharacter* character) {
    __pulledCharacter = character;
    pullTimeSoFar = 0;
}

// Refuses characters after the blast. Otherwise the hand lets go and loses its input until
// PullStep finishes, which keeps the player from bringing another character while this one is
// still being pulled.
bool TNTPit::ProcessCharacter(HoldableCharacter& character) {
    if (_detonated) return false;
    Hand().ReleaseObject();
    character.SwitchMode(HoldableCharacter::Mode::Carried);
    Hand().SetInputHandlingDisabled(true);
    Hand().GetTransform().LookAt(pullLocation->Position());
    SetPulledCharacter(&character);
    return true;
}

void TNTPit::PullStep() {
    if (!__pulledCharacter) return;
    HoldableCharacter& character = *__pulledCharacter;
    character.SwitchMode(HoldableCharacter::Mode::Carried);
    pullTimeSoFar += Time::PhysicsDelta();
    Rigidbody& hip = character.bodyReferences.Hip();
    // The velocity is overwritten at each physics step, so pullForce acts as a speed: at 5 the hip
    // moves 5 units a second toward the pit, however far away it is.
    hip.SetVelocity(Normalize(pullLocation->Position() - hip.Position()) * pullForce);
    if (pullTimeSoFar <= pullTime) return;
    SetPulledCharacter(nullptr);
    Hand().SetInputHandlingDisabled(false);
    // Counted only when the pull is over, so the detonation can't start while the last character
    // is still on its way.
    ++charactersSoFar;
}

bool TNTPit::StartCondition() {
    // Without the check for more than zero, a level with no live enemies would match 0 with 0 and
    // start at once.
    return !exhausted && charactersSoFar > 0 && charactersSoFar == RequiredCharacters();
}

void TNTPit::StartFatality() {
    MiniGameManager& manager = MiniGameManager::GetForPlayer(Player());
    if (!manager.ActiveSetup()) {
        BeginDetonation();
        return;
    }
    // Another station has the level: the blast waits for it to give the level back. The token lets the handler
    // take itself off while the event is being raised.
    _helperChanged = manager.onActiveSetupChanged.Add([this](const Ref<MiniGameHelper>&) { BeginDetonation(); });
}

void TNTPit::BeginDetonation() {
    // Set only when StartFatality had to wait. The exchange empties the token before the handler
    // is removed, so a second pass would find nothing to remove.
    if (_helperChanged) {
        MiniGameManager::GetForPlayer(Player()).onActiveSetupChanged.Remove(*std::exchange(_helperChanged, {}));
    }
    Helper().SetActive(*this, true);
    moveHandToDetonatorFlag = true;
    timeSoFar = 0;
    _handPositionPriorTravel = Hand().Body().Position();
    detonatorText->GetSceneObject().SetActive(false);
    exhausted = true;
}

void TNTPit::FlyHandStep() {
    // One of two ways to the plunger: the flight time runs out here, or the hand touches the box
    // first and OnTriggerEnter calls ReadyHand.
    if (timeSoFar > handTravelTime) _detonatorBox->ReadyHand();
    Rigidbody& hand = Hand().Body();
    hand.SetKinematic(true);
    const Vector3 target = handParentWhileDetonating->Position();
    // The fraction is clamped so that the hand stops at the target: with a handTravelTime of 0.5,
    // a timeSoFar of 0.25 puts it halfway.
    hand.MovePosition(Lerp(_handPositionPriorTravel, target, std::clamp(timeSoFar / handTravelTime, 0.0f, 1.0f)));
    hand.MoveRotation(LookRotation(target - hand.Position(), kUp));
    timeSoFar += Time::PhysicsDelta();
}

void TNTPit::DetonatorBox::ReadyHand() {
    // The flag makes this run once per flight. A second run would store the detonator's parent as
    // OldHandParent, and AfterDetonation would then put the hand back on the plunger.
    if (!Pit->moveHandToDetonatorFlag) return;
    HandCharacter& hand = Pit->Hand();
    OldHandParent = hand.GetTransform().Parent();
    hand.animationModule.OverrideIdleAnim(hand.animationModule.holdAnims.at(Station::kLimbGrip));
    hand.SetInputHandlingDisabled(true);
    hand.Body().SetKinematic(false);
    hand.GetTransform().SetParent(Pit->handParentWhileDetonating.Get(), Keep::Local);
    hand.GetTransform().SetLocalPose({kZero, kIdentity});
    Pit->moveHandToDetonatorFlag = false;
    hand.Body().SetVelocity(kZero);
    for (const Ref<HoldableCharacter>& character : Pit->ProcessedCharacters()) {
        if (character) character->SwitchMode(HoldableCharacter::Mode::Carried);
    }
    if (Pit->tapTapEffect) Pit->tapTapEffect->Play();
}

void TNTPit::DetonatorBox::OnTriggerEnter(Collider& other) {
    if (!Pit || Pit->_detonated || !Pit->HasHand()) return;
    // Other colliders also enter this trigger; only the hand's own body counts.
    if (other.AttachedBody() != &Pit->Hand().Body()) return;
    if (Pit->charactersSoFar == Pit->RequiredCharacters() && !OldHandParent) ReadyHand();
}

void TNTPit::DetonatorBox::OnFrame() {
    if (!Pit || Used || !Pit->Helper().IsActive() || Pit->moveHandToDetonatorFlag) return;
    const bool pressed = Pit->Pressed();
    // Needs a press that follows a release. _lastInput starts out true, so a finger held down
    // since the flight must be lifted before it can start the plunger.
    if (pressed && !_lastInput && !Using) {
        Using = true;
        if (Pit->tapTapEffect) Pit->tapTapEffect->Stop();
    }
    _lastInput = pressed;
    if (!Using) return;
    _timeSoFar += Time::Delta();
    // Once started, the plunger travels on without the finger: with a winding time of 2 seconds,
    // it is a quarter of the way after 0.5.
    const float wound = std::clamp(_timeSoFar / Pit->detonatorBoxArmWindingTime, 0.0f, 1.0f);
    Pit->detonatorBoxArm->SetPosition(Lerp(_armOrigPos, Pit->detonatorBoxArmDetonationTarget->Position(), wound));
    if (_timeSoFar > Pit->detonatorBoxArmWindingTime) {
        Using = false;
        Used = true;
    }
}

bool TNTPit::FinishCondition() {
    return _detonatorBox->Used;
}

void TNTPit::FinishFatality() {
    // From here on ProcessCharacter turns characters away and the box's trigger ignores the hand.
    _detonated = true;
    if (auto* light = detonatorBoxLight->GetComponent<MeshRenderer>()) light->GetMaterial(1).color = kBlastLight;
    ScheduleExplosions();
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::Always, [this] { AfterDetonation(); });
}

// Undoes what ReadyHand did to the hand's parent and idle animation, hands it back at the chosen
// pose, and then kills the characters, skipping those that no longer exist.
void TNTPit::AfterDetonation() {
    HandCharacter& hand = Hand();
    hand.Body().SetKinematic(false);
    hand.GetTransform().SetParent(_detonatorBox->OldHandParent.Get());
    hand.animationModule.OverrideIdleAnim({});
    HandBack(handParentAfterDetonation->GetPose());
    for (const Ref<HoldableCharacter>& character : ProcessedCharacters()) {
        if (!character) continue;
        character->SwitchMode(HoldableCharacter::Mode::Busy);
        character->Die();
    }
}

void TNTPit::ScheduleExplosions() {
    float total = 0;
    for (const Ref<SceneObject>& charge : explosions.TNTs) {
        // Delays add up, so the charges follow one another: draws of 0.2, 0.3 and 0.25 set them
        // off at 0.2, 0.5 and 0.75 seconds.
        total += Random().Range(minDelay, maxDelay);
        Steps().DoAction(
            [this, charge] {
                if (charge) Explode(*charge);
            },
            total);
    }
}

void TNTPit::Explode(SceneObject& charge) {
    if (HasCharacter()) {
        if (auto* effects = Victim().GetComponent<ExtraReusableItems>()) {
            effects->delikPatlama.SpawnItem(charge.GetTransform().Position() + offset, &Player().GetTransform());
        }
    }
    cameraShakeEffect.Play(Player());
    // Equality makes this happen at one blast only; a setting of 0 never matches, as the count is
    // already 1 at the first. The characters are switched off but stay in ProcessedCharacters,
    // which ThrowBones and AfterDetonation still read.
    if (++explosionsSoFar == disableCharactersAfterNExplosions) {
        for (const Ref<HoldableCharacter>& character : ProcessedCharacters()) {
            if (character) character->GetSceneObject().SetActive(false);
        }
    }
    charge.SetActive(false);
    ThrowBones();
}

// Copies random pieces of the first character's skeleton model at the pit's bottom and throws them
// toward the hand. The same piece can be picked more than once. Without a character or a skeleton
// with children, nothing is thrown.
void TNTPit::ThrowBones() {
    if (ProcessedCharacters().empty() || !ProcessedCharacters().front()) return;
    const auto* looks = ProcessedCharacters().front()->GetComponent<ExtraModels>();
    if (!looks || !looks->skelly || looks->skelly->GetTransform().ChildCount() == 0) return;
    const Transform& bones = looks->skelly->GetTransform();
    // A temporary object shared by all the bones of this blast. Placed at the hand and facing the
    // bone, it supplies the right and up axes for the sideways spread.
    SceneObject& aim = SceneObject::Create("aim");
    for (int i = 0; i < numBonesPerExplosion; ++i) {
        const Transform& pick = bones.GetChild(Random().Range(0, bones.ChildCount()));
        SceneObject& bone = Instantiate(pick.GetSceneObject(), {pullLocation.Get(), pullLocation->GetPose()});
        auto& collider = bone.AddComponent<MeshCollider>();
        collider.SetConvex(true);
        Transform& aiming = aim.GetTransform();
        aiming.SetPosition(Hand().GetTransform().Position());
        aiming.LookAt(bone.GetTransform().Position(), kUp);
        // Points from the bone to the hand, plus the spread. With the hand 3 units away and a
        // variance of 1, a bone strays up to about 18 degrees along either axis. Normalizing keeps
        // the impulse the same at any distance.
        const Vector3 direction =
            Normalize(aiming.Position() - bone.GetTransform().Position() +
                      aiming.Right() * Random().Range(-boneDirectionVariance, boneDirectionVariance) +
                      aiming.Up() * Random().Range(-boneDirectionVariance, boneDirectionVariance));
        bone.AddComponent<Rigidbody>().AddForce(direction * boneImpulseMultiplier, ForceMode::Impulse);
    }
    aim.Destroy();
}

}  // namespace Varkel::Kolvark
