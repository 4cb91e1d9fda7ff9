/*
 * Pills and kill boxes act on the hand's runner when a character that the hand carries touches
 * them. Both go through `RunnerBehind`, which leads from a collider to the character, on to its
 * carrier and then to the runner, and both latch `_exhausted`, so that each works once. A pill
 * also moves each frame: its renderer bobs between two points while its own object turns, and the
 * collider is sized once to cover the whole bob.
 */
#include "fatalities/run/end_sequence_interactables.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "hand/runner/runner_character.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(EndSequencePill::FlotationModule, low, high, period, startingStep, ownRenderer);
VARKEL_FIELDS(EndSequencePill::RotationModule, dLocalRotation);
VARKEL_FIELDS(EndSequencePill::CollisionModule, ascensionAmount, onPickupEffect, ownCollider);
VARKEL_FIELDS(EndSequencePill, flotationModule, rotationModule, collisionModule);
VARKEL_FIELDS(EndSequenceKillBox);

namespace {

constexpr float kPillRadius = 1;

/// The runner of the hand that carries the character of which `collider` is a part; else null.
RunnerCharacter* RunnerBehind(const Collider& collider) {
    // A character that nobody carries gives null, as does a carrier without a runner, so a body
    // that has been let go triggers nothing.
    const HoldableCharacter* character = HoldableCharacter::TryGetCharacter(collider.AttachedBody());
    return character && character->Carrier() ? character->Carrier()->GetComponent<RunnerCharacter>() : nullptr;
}

}  // namespace

void EndSequencePill::FlotationModule::Init() {
    // The period must be above zero, as `Update` divides by it. Updating by 0 puts the pill in its
    // starting place before the first frame.
    _timeSoFar = Clamp(startingStep, 0, period);
    Update(0);
}

void EndSequencePill::FlotationModule::Update(float deltaTime) {
    _timeSoFar = Repeat(_timeSoFar + deltaTime, period);
    // With a period of 4, second 1 gives 0.5, second 2 gives 1 at the high end, and second 3 gives
    // 1.5, folded back to 0.5 on the way down.
    const float share = PingPong(2 * _timeSoFar / period, 1);
    ownRenderer->GetTransform().SetPosition(Lerp(low->Position(), high->Position(), share));
}

void EndSequencePill::CollisionModule::Init(const FlotationModule& flotation) const {
    const float rise = flotation.high->Position().y - flotation.low->Position().y;
    ownCollider->SetTrigger(true);
    ownCollider->SetMaterial(nullptr);
    // The collider stays put while the renderer moves. For a rise of 3 the centre is at 1.5 and
    // the height 5, so it reaches from 1 below the low end to 1 above the high one, provided that
    // the low end is at the collider's origin and nothing is scaled.
    ownCollider->SetCenter(kUp * (rise / 2));
    ownCollider->SetRadius(kPillRadius);
    ownCollider->SetHeight(rise + 2 * kPillRadius);
}

void EndSequencePill::OnCreate() {
    flotationModule.Init();
    collisionModule.Init(flotationModule);
}

void EndSequencePill::OnFrame() {
    flotationModule.Update(Time::Delta());
    GetTransform().SetRotation(GetTransform().Rotation() * Euler(rotationModule.dLocalRotation * Time::Delta()));
}

void EndSequencePill::OnTriggerEnter(Collider& other) {
    RunnerCharacter* runner = RunnerBehind(other);
    // The order matters: the latch is set only once a runner is found, so other colliders do not
    // use the pill up, and a second limb of the same character gets nothing more.
    if (!runner || std::exchange(_exhausted, true)) return;
    MeshRenderer& look = *flotationModule.ownRenderer;
    look.SetEnabled(false);
    // Added to the present offset, so pills add up: two of 3 lift by 6.
    runner->SetUpOffset(runner->UpOffset() + collisionModule.ascensionAmount);
    collisionModule.onPickupEffect.SpawnItem(look.GetTransform().Position());
}

void EndSequenceKillBox::OnTriggerEnter(Collider& other) {
    const RunnerCharacter* runner = RunnerBehind(other);
    if (runner && !std::exchange(_exhausted, true)) runner->character->ReleaseObject();
}

}  // namespace Varkel::Kolvark
