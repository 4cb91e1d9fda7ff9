/*
 * Runs a machine that pours cement over a held character and then has it chiselled free by taps.
 * UpdateModes pins the limbs and advances the current mode: Pour lasts until the animation ends,
 * Chisel until the breaking module reports itself broken. CompleteMode makes the switch between
 * them, petrifying the character on the way in and finishing the sequence on the way out. The
 * rubble lives on in the breaking module, which melts it after the character is gone.
 */
#include "machines/cement_machine.h"

#include "characters/character/paint.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CementMachine::HoldModule, headPos, leftArmPos, rightArmPos, rightLegPos, leftLegPos, pullFactor);
VARKEL_FIELDS(CementMachine::CementModule, vibrationTimes, vibration);
VARKEL_FIELDS(CementMachine::BreakingModule, nonBreakableCement, breakableCement, breakingPos, vibration,
              cementPieceLayer, breakForce, tapCount, meltSpeed, meltStartDelay);
VARKEL_FIELDS(CementMachine, animator, characterColor, cementModule, breakingModule, holdModule, afterHandPos);

namespace {

constexpr float kSecondsToHandBack = 2;
/// Rubble whose scale is shorter than this has melted.
constexpr float kMeltedScale = 0.1f;

void LetFall(Rigidbody& piece) {
    piece.SetKinematic(false);
    piece.SetUseGravity(true);
}

}  // namespace

void CementMachine::Init(const BaseComponent::InitArgs&) {
    // The animation stands still until Pour sets the speed to 1.
    animator->speed = 0;
}

void CementMachine::TakeOver() {
    // Starts the clock that the vibration times are measured from, so it has to come before the
    // first Pour.
    cementModule.Init();
}

void CementMachine::UpdateModes() {
    holdModule.Hold(Victim().bodyReferences);
    if (_mode == Mode::Break) {
        Chisel();
    } else {
        Pour();
    }
}

void CementMachine::Pour() {
    animator->speed = 1;
    cementModule.Update(*this);
    if (animator->CurrentState(0).normalizedTime >= 1) CompleteMode(Mode::Cement);
}

void CementMachine::CompleteMode(Mode mode) {
    if (mode == Mode::Cement) {
        _mode = Mode::Break;
        breakingModule.Init();
        Petrify(Victim());
        ShowHint(true);
    } else if (mode == Mode::Break) {
        _mode = Mode::Complete;
        FinishSequence();
    }
}

void CementMachine::Petrify(HoldableCharacter& character) const {
    character.PlayFace(character.faceAnimationModule.cementAnim);
    character.animationModule.PlayAnim(character, character.animationModule.cementAnim);
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    character.Freeze(true);
    character.ragdoll->puppet->TargetRoot().SetPose(breakingModule.breakingPos->GetPose());

    // Skinned and plain mesh renderers are fetched separately so that both kinds take the cement
    // colour.
    for (Renderer* skin : character.GetComponentsInChildren<SkinnedMeshRenderer>()) Paint(*skin, characterColor);
    for (Renderer* part : character.GetComponentsInChildren<MeshRenderer>()) Paint(*part, characterColor);
}

void CementMachine::Chisel() {
    if (!Tapped()) return;
    breakingModule.Break(*this);
    if (!breakingModule.IsBroken()) return;
    CompleteMode(Mode::Break);
    // Works on the pieces alone, so it can follow FinishSequence, which has already forgotten the
    // character.
    breakingModule.Collapse(Frames());
}

void CementMachine::FinishSequence() {
    Finish(kSecondsToHandBack, {.remains = Remains::Statue, .handAt = afterHandPos.Get()});
    ForgetCharacter();
}

void CementMachine::HoldModule::Hold(const CharacterBodyReferences& body) const {
    // The pins are built afresh on each call, so a changed pullFactor counts from the next one.
    const LimbPins pins{.head = headPos,
                        .leftArm = leftArmPos,
                        .rightArm = rightArmPos,
                        .leftLeg = leftLegPos,
                        .rightLeg = rightLegPos,
                        .pullFactor = pullFactor};
    pins.Hold(body);
}

void CementMachine::CementModule::Init() {
    _startTime = Time::PhysicsNow();
    _currentVibration = 0;
}

void CementMachine::CementModule::Update(const CementMachine& owner) {
    // Once all times are used up, this keeps the index from running past the end.
    if (_currentVibration == vibrationTimes.size()) return;
    // Times count from Init, not from the previous vibration, and should ascend: with 1 and 2.5,
    // the second comes 1.5 seconds after the first. One call plays at most one.
    if (Time::PhysicsNow() - _startTime <= vibrationTimes[_currentVibration]) return;
    // The index is compared before it is raised, so the pouring sound goes with the first
    // vibration only.
    if (_currentVibration++ == 0) owner.Sounds("pour").Play();
    vibration->Play();
}

void CementMachine::BreakingModule::Init() {
    breakableCement->SetActive(true);
    for (Transform* child : breakableCement->GetTransform().Children()) {
        SceneObject& piece = child->GetSceneObject();
        piece.SetLayer(cementPieceLayer);
        piece.AddComponent<BoxCollider>();
        auto& body = piece.AddComponent<Rigidbody>();
        // Holds each piece in place until LetFall releases it.
        body.SetKinematic(true);
        body.SetInterpolation(RigidbodyInterpolation::Interpolate);
        _orderedBodies.push_back(body);
    }
    // Highest first, as Break takes pieces from the front and so clears the statue from the top
    // down. Pieces at equal height keep their child order.
    std::ranges::stable_sort(_orderedBodies, std::greater(), [](Ref<Rigidbody> body) { return body->Position().y; });
    nonBreakableCement->SetActive(false);
}

void CementMachine::BreakingModule::Break(const CementMachine& owner) {
    vibration->Play();
    owner.Sounds("burst").Play();
    ++_currentTapCount;

    // The division drops the remainder: 23 pieces and a tapCount of 5 make 4 a tap, so five taps
    // free 20 and Collapse lets the other 3 fall.
    for (size_t left = _orderedBodies.size() / tapCount; left > 0; --left) {
        Rigidbody& piece = *_orderedBodies[_nextBody++];
        LetFall(piece);
        piece.AddForce(kUp * breakForce + owner.GetTransform().Forward() * static_cast<float>(Random().Range(2, 4)));
    }
}

void CementMachine::BreakingModule::Collapse(RoutineManager& frames) {
    for (const Ref<Rigidbody>& piece : _orderedBodies) LetFall(*piece);
    // The delayed action captures this module and frames by reference, so both must outlive the
    // delay. The routine is kept so that Melt can stop it.
    frames.DoAction([this, &frames] { _meltRoutine = frames.DoRoutine([this] { Melt(); }); }, meltStartDelay);
}

void CementMachine::BreakingModule::Melt() {
    for (const Ref<Rigidbody>& piece : _orderedBodies) {
        Transform& shape = piece->GetTransform();
        shape.SetLocalScale(MoveTowards(shape.LocalScale(), kZero, meltSpeed * Time::Delta()));
    }
    // The last piece, the lowest when sorted, decides for all, so there must be at least one. The
    // length covers all three axes: a scale of 0.05 on each gives about 0.087, which counts as
    // melted.
    if (Length(_orderedBodies.back()->GetTransform().LocalScale()) >= kMeltedScale) return;
    _meltRoutine.Stop();
    for (const Ref<Rigidbody>& piece : _orderedBodies) piece->GetSceneObject().SetActive(false);
}

}  // namespace Varkel::Kolvark
