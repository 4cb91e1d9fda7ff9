/*
 * Runs the kills of a prop that the hand carries. Holded puts handAnim in place of the hand's
 * animator, and the trigger feeds characters to the detector. The routine FUpdate takes the first
 * of them as _chr and opens the tapping; each new press goes to Attack, whose last tap schedules
 * Kill, which schedules Finish. Finish empties _chr, so that FUpdate can choose again. Released
 * gives the hand its look back and sets _isSleeping, which stops both the trigger handling and the
 * choice of victims.
 */
#include "fatalities/props/nail_extension.h"

#include <algorithm>
#include <limits>

#include "characters/character/holdable_character.h"
#include "control/controls.h"
#include "core/effects/a_reusable_item.h"
#include "core/scheduling/routine_manager.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(NailExtension::CuttingModule, sideForce, tapCount, canAttack);
VARKEL_FIELDS(NailExtension, cuttingModule, blendMesh, tirnakAttackEffect, tirnakCutEffect, endSequence,
              animationModule, NailExtensionEffect, killTime, stunAfterApply, handAnim);

namespace {

const AnimatorId kAttack("isAttack");
const AnimatorId kTake("take");
const AnimatorId kReset("reset");
/// Seconds from the last swipe to the cut, and from the cut to the return of the level.
constexpr float kToTheCut = 0.2f;
constexpr float kToTheFinish = 0.5f;
/// How much shorter each piece makes the nail, of 100.
constexpr float kPieceLength = 20;
/// The first systems of the cut that take the nail's colour.
constexpr int kTintedCutSystems = 4;
constexpr float kDropDepth = 2;
/// Units a second at which the development keys move the hand sideways.
constexpr float kKeySpeed = 20;

// Colours at most the first `systems` particle systems found. With 2, the third is met when the
// count is already 2 and ends the loop uncoloured.
void Tint(SceneObject& effect, Color color, int systems) {
    int tinted = 0;
    for (ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>()) {
        if (tinted++ == systems) break;
        system->startColor = color;
    }
}

void PlayEffect(SceneObject& effect) {
    if (auto* item = effect.GetComponent<AReusableItem>()) item->Play();
}

}  // namespace

void NailExtension::Init(const BaseComponent::InitArgs&) {
    Steps().DoRoutine([this] { FUpdate(); });
    cuttingModule.nailExtension = *this;
    rb = GetComponent<Rigidbody>();
}

bool NailExtension::Pressed() const {
    Helper().OnInputRead();
    return Helper().Game().GetControls().Pressed();
}

void NailExtension::Holded(HandCharacter& hand) {
    Log::Info("ha");
    StationProp::Holded(hand);
    _hand = hand;
    animationModule.PlayAnimation(animationModule.hold);
    hand.SetHandVisible(false);
    // Saved before the next line overwrites it, because Released has to give it back.
    _handsOwnAnimator = hand.animationModule.animator;
    hand.animationModule.animator = handAnim;
}

void NailExtension::Released() {
    StationProp::Released();
    GetTransform().SetPosition(GetTransform().Position() + kDown * kDropDepth);
    GetTransform().SetRotation(kIdentity);
    // Nothing clears this flag again, so CanBeHolded refuses the prop from here on.
    _isSleeping = true;
    animationModule.PlayAnimation(animationModule.idle);
    // The player's hand gets its look and its animator back.
    if (_hand) {
        _hand->SetHandVisible(true);
        _hand->animationModule.animator = _handsOwnAnimator;
    }
}

void NailExtension::FUpdate() {
    HandleDevelopmentKeys();
    if (cuttingModule.canAttack) {
        // Asked only while taps count, since asking also shows the hint.
        const bool pressed = Pressed();
        // Only the change from up to down is a tap, so a finger held down swipes once. After a
        // kill _lastInput stays true, so a finger already down when the next round opens must be
        // lifted first.
        if (pressed && !cuttingModule._lastInput) Attack();
        cuttingModule._lastInput = pressed;
    }
    if (_isSleeping) return;
    for (HoldableCharacter& character : _detector.Detector) {
        // A character in reach that is following is taken out of the hand that carries it, if
        // there is one.
        if (!CharacterDetectorT<PuppetRunAwayBehaviour>::Of(character).Following()) continue;
        if (HandCharacter* carrier = character.Carrier()) carrier->ReleaseObject();
    }
    if (!IsHolding() || _chr) return;
    auto first = _detector.Detector.begin();
    if (first == _detector.Detector.end()) return;
    // The first in the detector's order; distance is not compared.
    _chr = *first;
    Helper().SetActive(*this, true);
    cuttingModule.canAttack = true;
}

void NailExtension::HandleDevelopmentKeys() const {
    const Input& keys = Engine::Get<Input>();
    if (keys.KeyWentDown(Key::Y)) handAnim->SetTrigger(kReset);
    if (!_hand) return;
    // Both arrows together cancel to 0 and move nothing. One alone shifts the hand along its own
    // right axis, by 0.4 units in a step of 0.02 seconds.
    const float side = (keys.KeyHeld(Key::RightArrow) ? 1.f : 0.f) - (keys.KeyHeld(Key::LeftArrow) ? 1.f : 0.f);
    if (side == 0) return;
    Rigidbody& body = _hand->Body();
    body.SetPosition(body.Position() + body.GetTransform().Right() * side * Time::Delta() * kKeySpeed);
}

void NailExtension::Attack() {
    handAnim->SetEnabled(true);
    handAnim->SetTrigger(kAttack);
    // Raised before it is compared: with a tapCount of 3, two presses only swipe and the third
    // goes on to the kill.
    if (++cuttingModule._currentTapCount < cuttingModule.tapCount) return;
    cuttingModule._currentTapCount = 0;
    // Presses made while the cut is pending neither swipe nor schedule a second Kill.
    cuttingModule.canAttack = false;
    Invoke("Kill", kToTheCut, [this] { Kill(); });
}

void NailExtension::Kill() {
    if (!_chr) return;
    HoldableCharacter& victim = *_chr;
    // Read while the victim still exists; both effects appear at this centre of its mesh.
    const Vector3 point = victim.bodyReferences.HipMeshRenderer()->GetBounds().center;
    const Color nail = blendMesh->GetMaterial().color;
    SceneObject& attack = Instantiate(*tirnakAttackEffect, point, Euler(-90, 0, 0));
    Tint(attack, nail, std::numeric_limits<int>::max());
    PlayEffect(attack);
    // Unlike the attack effect, which has a fixed rotation, the cut turns with the prop.
    SceneObject& cut = Instantiate(*tirnakCutEffect, point,
                                   GetTransform().Rotation() * tirnakCutEffect->GetTransform().LocalRotation());
    Tint(cut, nail, kTintedCutSystems + 1);
    PlayEffect(cut);
    victim.Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
    victim.GetSceneObject().Destroy();
    // Taken out here rather than left to a trigger exit, so that FUpdate does not choose the same
    // character again.
    _detector.Detector.RemoveCharacter(victim);
    Invoke("Finish", kToTheFinish, [this] { Finish(); });
}

void NailExtension::Finish() {
    endSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                     FatalityEndSequence::SlowDown::Always);
    Helper().SetActive(*this, false);
    _chr = nullptr;
    cuttingModule.canAttack = false;
    rb->SetKinematic(true);
}

void NailExtension::TakePiece(SceneObject& piece) {
    piece.Destroy();
    handAnim->SetBool(kTake, true);
    // The shape measures shortness, so a piece lowers it: from 100, five pieces reach 0 and the
    // clamp holds a sixth there.
    blendMesh->SetBlendShapeWeight(0, std::clamp(blendMesh->GetBlendShapeWeight(0) - kPieceLength, 0.f, 100.f));
    // Kill reads its tint from the material taken here. A piece without a mesh or material leaves
    // the nail's look as it is.
    if (const auto* look = piece.GetComponentInChildren<MeshRenderer>()) {
        if (Material* material = look->SharedMaterial()) blendMesh->SetSharedMaterial(material);
    }
}

void NailExtension::OnTriggerEnter(Collider& other) {
    if (_isSleeping) return;
    _detector.Detector.OnTriggerEnter(other);
    // Only sleep is checked above, so pieces also count before the prop is picked up.
    if (other.GetSceneObject().Tag() == kPieceTag) TakePiece(other.GetSceneObject());
}

void NailExtension::OnTriggerExit(Collider& other) {
    if (!_isSleeping) _detector.Detector.OnTriggerExit(other);
}

}  // namespace Varkel::Kolvark
