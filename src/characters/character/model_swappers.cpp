/*
 * Swaps the rig that a puppet's muscles aim at between two models. The public switches skip a
 * model that is already current and pass the other to SwitchTo, where each subclass builds on the
 * shared Show. The authoring kind also carries over the animator and body meshes and records what
 * failed; the playing kind ignores case in bone names and places the new model where the old one
 * stood.
 */
#include "characters/character/model_swappers.h"

#include "characters/character/holdable_character.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Varkel::Kolvark {
namespace {

Transform* FindBone(const Transform& model, const std::string& name, bool ignoreCase) {
    if (!ignoreCase) return model.FindDescendant(name);
    for (Transform* bone : model.GetComponentsInChildren<Transform>(Inactive::Include)) {
        if (EqualsIgnoreCase(bone->GetSceneObject().Name(), name)) return bone;
    }
    return nullptr;
}

}  // namespace

VARKEL_DESCRIBE(PuppetModelSwapper) {
    VARKEL_STORE(first, second, current, chr, puppet);
    VARKEL_METHODS(Switch, SwitchToFirst, SwitchToSecond);
}
VARKEL_FIELDS(CompileTimePuppetModelSwapper, Error, ErrorDescription, secondPrefix);
VARKEL_FIELDS(RuntimePuppetModelSwapper, ActivationKey);

void PuppetModelSwapper::Switch() {
    if (current == first) {
        SwitchToSecond();
    } else if (current == second) {
        SwitchToFirst();
    }
}

void PuppetModelSwapper::SwitchToFirst() {
    if (current != first) SwitchTo(*first);
}

void PuppetModelSwapper::SwitchToSecond() {
    if (current != second) SwitchTo(*second);
}

bool PuppetModelSwapper::Show(Transform& model, bool ignoreCase) {
    if (current) current->GetSceneObject().SetActive(false);
    current = model;
    model.GetSceneObject().SetActive(true);
    // Collected after the model is switched on, because this search, unlike the one in FindBone,
    // does not ask for inactive objects.
    const auto skins = model.GetComponentsInChildren<SkinnedMeshRenderer>();
    chr->renderers.assign(skins.begin(), skins.end());

    bool complete = true;
    for (Muscle& muscle : puppet->Muscles()) {
        Transform* bone = FindBone(model, muscle.Target().GetSceneObject().Name(), ignoreCase);
        if (bone) muscle.SetTarget(*bone);
        // One missing bone makes the result false for good, yet the loop goes on so that the
        // remaining muscles still get their new bones.
        complete &= bone != nullptr;
    }
    puppet->SetTargetRoot(model);
    return complete;
}

void CompileTimePuppetModelSwapper::OnCreate() {
    // SwitchTo dereferences the current model, so one must be chosen here. A stored choice is
    // kept; otherwise the first model wins whenever it is active.
    if (!current) current = first->GetSceneObject().ActiveSelf() ? first : second;
}

void CompileTimePuppetModelSwapper::SwitchTo(Transform& model) {
    Error = false;
    ErrorDescription.clear();
    // Taken before Show, which makes `current` the new model.
    const Transform& previous = *current;
    if (!Show(model, /*ignoreCase=*/false)) Fail("Second character rig isn't identical to first character rig!");
    MoveAnimator(previous, model);
    MoveMeshes(model);
}

void CompileTimePuppetModelSwapper::MoveAnimator(const Transform& from, Transform& to) {
    const auto* source = from.GetComponent<Animator>();
    // Without a source the puppet's animator is left as it was.
    if (!source) return Fail("Animator doesn't exist in first character!");
    auto* animator = to.GetComponent<Animator>();
    // Settings are copied only to an animator added here; one that the model already has keeps its
    // own.
    if (!animator) {
        animator = &to.GetSceneObject().AddComponent<Animator>();
        animator->SetController(source->Controller());
        animator->unscaledTime = source->unscaledTime;
        if (!source->Controller()) Fail("Animator controller is missing!");
    }
    puppet->SetTargetAnimator(animator);
}

void CompileTimePuppetModelSwapper::MoveMeshes(const Transform& to) {
    CharacterBodyReferences::Meshes meshes = chr->bodyReferences.MeshRenderers();
    for (Ref<SkinnedMeshRenderer>& mesh : meshes) {
        std::string name = mesh ? mesh->GetSceneObject().Name() : "";
        // With the prefix "B_", "Body" becomes "B_Body" on the way to the second model, and
        // cutting two characters turns it back on the way to the first.
        name = second == &to ? secondPrefix + name : name.erase(0, secondPrefix.size());
        const Transform* twin = to.FindDescendant(name);
        // A mesh with no twin is stored as null rather than left pointing into the hidden model.
        mesh = twin ? twin->GetComponent<SkinnedMeshRenderer>() : nullptr;
        if (!mesh) Fail("Couldn't find new skinned mesh renderers. Did you correctly enter prefix?");
    }
    chr->bodyReferences.SetMeshRenderers(meshes);
}

void CompileTimePuppetModelSwapper::Fail(std::string description) {
    // A later failure replaces the text of an earlier one, so the description tells of the last in
    // a swap.
    Error = true;
    ErrorDescription = std::move(description);
}

void RuntimePuppetModelSwapper::OnCreate() {
    chr = GetComponent<HoldableCharacter>();
    puppet = chr->ragdoll->puppet;
    second->GetSceneObject().SetActive(false);
    // Cleared so that SwitchToFirst cannot skip its work when the stored model is already the
    // first. It also means that the first model keeps its own pose.
    current = nullptr;
    SwitchToFirst();
}

void RuntimePuppetModelSwapper::OnFrame() {
    if (Engine::Get<Input>().KeyWentDown(ActivationKey)) Switch();
}

void RuntimePuppetModelSwapper::SwitchTo(Transform& model) {
    // The bodies stay where they are, so the new rig must take over where the old one stood.
    if (current) model.SetPose(current->GetPose());
    Show(model, /*ignoreCase=*/true);
    puppet->SetTargetAnimator(model.GetComponent<Animator>());
    puppet->Teleport(model.GetPose());
}

}  // namespace Varkel::Kolvark
