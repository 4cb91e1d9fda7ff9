/*
 * Builds a skinned strip on its own object at creation, then sways the strip's bones along world
 * x, one step per call of `SimulateBandMovement`. A step pulls each bone towards its own random
 * target by the fraction `LerpVal`, which starts at 0 and grows with each step. Once it passes 1,
 * new targets are drawn and it starts again. `OnCreate` has to run first, as it sets `sp`.
 */
#include "visuals/effects/skinned_procedural_test_driver.h"

#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "visuals/effects/skinned_procedural.h"

namespace Varkel {
namespace {

constexpr float kNodeSpacing = 0.8f;
constexpr float kSwayReach = 10;
constexpr float kSwayStep = 0.025f;

}  // namespace

VARKEL_FIELDS(SkinnedProceduralTestDriver, sp, material, numberOfNodes, randomXs, LerpVal, sprite);

void SkinnedProceduralTestDriver::OnCreate() {
    sp = GetSceneObject().GetOrAddComponent<SkinnedProcedural>();
    sp->SetMaterial(material.Get());
    // Laid out as a band would be; the strip keeps its own spacing.
    std::vector<Vector2> nodes;
    for (int i = 0; i < numberOfNodes; ++i) nodes.emplace_back(0, kNodeSpacing * static_cast<float>(i));
    sp->SetPieceLength(0.5f);
    sp->ReConstruct();
    randomXs.clear();
    LerpVal = 0;
    Log::Info("{}", sprite ? sprite->Name() : "no sprite");
}

Material& SkinnedProceduralTestDriver::GenerateMaterial(const Sprite& source) {
    Material& generated = NewOwned<Material>(*this, *Shader::Find("Sprites/Default"));
    generated.texture = source.texture;
    return generated;
}

void SkinnedProceduralTestDriver::RegenRandomPoses() {
    randomXs.clear();
    for (size_t i = 0; i < sp->ControlTransforms().size(); ++i)
        randomXs.push_back(Random().Range(-kSwayReach, kSwayReach));
}

void SkinnedProceduralTestDriver::SimulateBandMovement() {
    const std::vector<Ref<Transform>> bones = sp->ControlTransforms();
    // `OnCreate` leaves the targets empty, so the first step draws them here; the loop below needs
    // one for each bone.
    if (randomXs.size() < bones.size()) RegenRandomPoses();
    for (size_t i = 0; i < bones.size(); ++i) {
        Vector3 at = bones[i]->Position();
        // Starts from where the bone is now, so the pulls compound: 0, then 2.5% of the distance
        // left, then 5% of the rest.
        at.x = Lerp(at.x, randomXs[i], LerpVal);
        bones[i]->SetPosition(at);
    }
    LerpVal += kSwayStep;
    if (LerpVal > 1) {
        LerpVal = 0;
        RegenRandomPoses();
    }
}

}  // namespace Varkel
