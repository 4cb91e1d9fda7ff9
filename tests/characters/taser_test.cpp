/*
 * Spawns an enemy in an arena, turns its body inside out through the taser, and reads the result
 * off the materials of its renderers. The arena runs for a moment before the body is touched, and
 * the taser is fetched through a call that adds one if the enemy has none. The shock colour comes
 * from the component's spawn data, or is zero when there is none.
 */
#include "characters/body/character_cutter.h"
#include "characters/body/character_taser.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_arena.h"

namespace Varkel::Kolvark {
namespace {

TEST(CharacterTaser, TurnsTheBodyButNotItsBonesInsideOutAndBackToItsOwnColours) {
    TestArena arena;
    HoldableCharacter& enemy =
        arena.SpawnEnemy(kZero, R"("components": { "CharacterTaser": { "shockColor": "#4FA8FF" } })");
    arena.RunSeconds(0.3f);
    CharacterCutter::GetOrCreate(enemy).SwitchToCutMode(&arena, /*showBones=*/true);
    CharacterTaser& taser = CharacterTaser::GetOrCreate(enemy);
    EXPECT_EQ(&CharacterTaser::GetOrCreate(enemy), &taser);

    MeshRenderer& torso = *enemy.GetTransform().Find("Rig/**/Hip/Segment")->GetComponent<MeshRenderer>();
    MeshRenderer& skull = *enemy.GetTransform().Find("Rig/Hip/Head/Head")->GetComponent<MeshRenderer>();
    // The colours are copied before the change, so the last check compares with the real starting
    // value.
    const Color torsoColor = torso.GetMaterial().color, skullColor = skull.GetMaterial().color;
    const Color shock = *Color::FromHex("#4FA8FF");

    taser.MakeInsideOut(true);
    // Culling the front faces leaves the far, inner sides of the mesh to be drawn.
    EXPECT_EQ(torso.GetMaterial().cull, CullMode::Front);
    EXPECT_EQ(torso.GetMaterial().color, shock);
    EXPECT_EQ(torso.GetMaterial().emission, shock);
    // The skull is a bone: it keeps its normal culling and its colour while the flesh around it
    // changes.
    EXPECT_EQ(skull.GetMaterial().cull, CullMode::Back);
    EXPECT_EQ(skull.GetMaterial().color, skullColor);

    taser.MakeInsideOut(false);
    EXPECT_EQ(torso.GetMaterial().cull, CullMode::Back);
    EXPECT_EQ(torso.GetMaterial().color, torsoColor);
}

TEST(CharacterTaser, OneAddedAtRunTimeZapsInTheZeroColour) {
    TestArena arena;
    HoldableCharacter& enemy = arena.SpawnEnemy(kZero, R"("components": { "CharacterTaser": null })");
    arena.RunSeconds(0.3f);
    CharacterTaser::GetOrCreate(enemy).MakeInsideOut(true);
    MeshRenderer& torso = *enemy.GetTransform().Find("Rig/**/Hip/Segment")->GetComponent<MeshRenderer>();
    // Every material of the torso is checked, and alpha must be zero as well.
    for (const Material* material : torso.GetMaterials()) EXPECT_EQ(material->color, Color(0, 0, 0, 0));
}

}  // namespace
}  // namespace Varkel::Kolvark
