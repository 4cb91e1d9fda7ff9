/*
 * Spawns small scenes from JSON, draws them to a screen of 100 by 100 pixels and checks colours at
 * chosen places, pixel counts and the number of draw calls. The fixture's camera looks along z and
 * shows ten units each way, so one unit is ten pixels and a unit square covers 100. GoOutside
 * turns the same camera to look down on a sunlit ground, where x and z take the place of x and y.
 * The checks read the picture of the latest Draw, so a change to the scene needs another Draw
 * before it can be seen.
 */
#include <fmt/core.h>

#include "platform/render/camera.h"
#include "platform/render/compute_shader.h"
#include "platform/render/cubemap.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

/// A camera that sees x and y from -5 to 5, against black.
struct Drawing : testing::Test {
    // The unlit shader ignores light, so the colour given is the colour expected on the screen. At
    // the default size a quad covers 20 by 20 pixels. Doubled braces are how fmt writes a single
    // one.
    SceneObject& Flat(std::string_view color, Vector3 position, float size = 2) {
        return engine.Spawn(
            fmt::format(R"({{ "mesh": {{ "quad": {} }}, "material": {{ "shader": "shaders/unlit", "color": "{}" }} }})",
                        size, color),
            position);
    }

    /// Looks down on the ground instead, in daylight.
    Light& GoOutside() {
        // Turned by 90 degrees about x, the camera sees world z as up on the screen. The ground's
        // box is 2 high round y = -1, so its top lies at y = 0, where the tests sample it.
        camera.GetTransform().SetPose({{0, 20, 0}, Euler(90, 0, 0)});
        engine.Spawn(R"({ "position": [0, -1, 0], "mesh": { "box": [16, 2, 16] }, "material": "materials/ground" })");
        return engine.Spawn<Light>("templates/world/daylight");
    }

    // The engine comes first because the members after it are made within it, and it goes last
    // because members are destroyed in reverse order.
    TestEngine engine;
    TestScreen screen{{100, 100}};
    Camera& camera =
        engine.Spawn<Camera>(R"({ "position": [0, 0, -20], "components": { "Camera": { "orthographic": true } } })");
};

TEST_F(Drawing, DaylightShowsThePaletteAndShadowsFollowTheirSwitches) {
    Light& sun = GoOutside();
    sun.GetTransform().SetEulerAngles({56, 0, 0});
    auto& ball = engine.Spawn<MeshRenderer>(
        R"({ "position": [2, 6, -2], "mesh": { "sphere": 1 }, "material": "materials/matte" })");
    // Where the ball's shadow falls: light at 56 degrees travels 6 / tan(56), about 4.05, along z
    // while it drops 6, so from z = -2 it lands close to z = 2.
    const Vector3 shaded(2, 0, 2);
    screen.Draw();
    EXPECT_THAT(screen.AtWorld({-2, 0, -2}), IsColor("#F3EFE6"));
    EXPECT_THAT(screen.AtWorld({-2, 0, 2}), IsColor("#E4DED0"));
    // The light travels towards positive z, so the side of the ball at z = -2.7 faces the sun and
    // the one at z = -1.3 is turned away.
    EXPECT_GT(Brightness(screen.AtWorld({2, 6, -2.7f})), Brightness(screen.AtWorld({2, 6, -1.3f})) + 0.1f);

    // Draws anew at each call, so every check sees the switches as they stand at that moment.
    const auto isShaded = [&] {
        screen.Draw();
        return Brightness(screen.AtWorld(shaded)) < 0.8f;
    };
    EXPECT_TRUE(isShaded());
    // Moves the ball 40 units back along the ray that ends at the same spot. It is then about 33
    // high, above the camera at 20, and must still cast its shadow into the picture.
    ball.GetTransform().SetPosition(shaded - sun.GetTransform().Forward() * 40.f);
    EXPECT_TRUE(isShaded()) << "a caster out of view";
    sun.shadows = LightShadows::Hard;
    EXPECT_TRUE(isShaded());
    ball.castShadows = false;
    EXPECT_FALSE(isShaded());
    ball.castShadows = true;
    sun.shadows = LightShadows::None;
    EXPECT_FALSE(isShaded());
}

TEST_F(Drawing, SmallMeshesThatLookAlikeShareACallEvenMirroredAndLookAsOneMeshWould) {
    GoOutside();
    // Position, rotation and scale of each piece: the mirrored one would show its inside if it kept its winding.
    constexpr std::string_view kPlaces[] = {
        R"("position": [-3, 1, -3], "rotation": [0, 30, 0], "scale": [1, 0.6, 1.4])",
        R"("position": [0, 1.5, -2.5], "rotation": [20, 0, 40], "scale": [-1, 1, 1])",
        R"("position": [3, 0.5, -3], "scale": [2, 1, 0.5])",
        R"("position": [-2, 2, 1], "rotation": [45, 45, 0])",
        R"("position": [2, 1, 2], "scale": 1.5)",
        R"("position": [-1, 1, 3.5], "rotation": [0, 0, 90], "scale": [0.5, 1, 1])",
        R"("position": [0, -3, 0])"};
    // The last one, under the ground, has too many vertices to be merged, and so has the mesh of all of them.
    const auto shape = [&](size_t piece) {
        // Pieces 0 to 3 are boxes, 4 and 5 small spheres, and 6 the large one. The first four and
        // the last are matte and the two between are steel, which the sub-mesh numbers below
        // repeat as 0 and 1.
        return piece < 4 ? R"("box": 1)" : piece < 6 ? R"("sphere": 0.8)" : R"("sphere": 0.5, "sides": 96)";
    };
    std::string apart, parts;
    // Writes every piece twice from the same table: as an object of its own in one text and as a
    // part of a single mesh in the other. Shape, place and material agree, so both pictures should
    // too.
    for (size_t piece = 0; piece < std::size(kPlaces); ++piece) {
        apart += fmt::format(R"({}"P{}": {{ {}, "mesh": {{ {} }}, "material": "materials/{}" }})", piece ? ", " : "",
                             piece, kPlaces[piece], shape(piece), piece < 4 || piece == 6 ? "matte" : "steel");
        parts += fmt::format(R"({}{{ {}, {}, "subMesh": {} }})", piece ? ", " : "", shape(piece), kPlaces[piece],
                             piece < 4 || piece == 6 ? 0 : 1);
    }
    SceneObject& pieces = engine.Spawn(fmt::format(R"({{ "children": {{ {} }} }})", apart));
    const std::vector<Color32> separately = screen.Draw().pixels;
    // The sky, the ground, the matte and the steel pieces and one shadow call for them all; the large one and its
    // shadow.
    EXPECT_EQ(screen.DrawCalls(), 7) << "in place of 17";
    // The separate pieces have to be gone before the single mesh is drawn, or they would cover the
    // same pixels and hide any difference.
    pieces.DestroyImmediate();

    engine.Spawn(fmt::format(
        R"({{ "mesh": {{ "parts": [{}] }}, "materials": ["materials/matte", "materials/steel"] }})", parts));
    const std::vector<Color32> together = screen.Draw().pixels;
    const auto differs = [](Color32 a, Color32 b) {
        // Adds up the differences of the three channels: 2 + 2 + 2 still passes as equal, 3 + 2 +
        // 2 counts as different.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
    };
    int different = 0;
    for (size_t i = 0; i < together.size(); ++i) different += differs(together[i], separately[i]);
    EXPECT_LE(different, 20) << "of 10,000 pixels, where edges round differently";
}

TEST_F(Drawing, TheSubMeshesOfALargeMeshShareAShadowCallAndCastTheSameShadow) {
    GoOutside();
    screen.Draw();
    // The calls that the ground, the sky and the shadows take without the balls; later counts are
    // given relative to this.
    const int empty = screen.DrawCalls();
    // Too many vertices to be merged with other meshes.
    constexpr std::string_view kBall = R"({ "sphere": 1, "sides": 96, "position": [0, 3, 0] })";
    constexpr std::string_view kOther = R"({ "sphere": 1, "sides": 96, "position": [3, 3, 0] })";
    SceneObject& apart =
        engine.Spawn(fmt::format(R"({{ "children": {{ "Ball": {{ "mesh": {}, "material": "materials/matte" }},
                                         "Other": {{ "mesh": {}, "material": "materials/steel" }} }} }})",
                                 kBall, kOther));
    // Guards the premise: with fewer vertices the balls might be merged with other meshes, and the
    // counts below would measure something else.
    ASSERT_GT(apart.GetTransform().Find("Ball")->GetComponent<MeshRenderer>()->mesh->VertexCount(), 4000);
    const std::vector<Color32> twoRenderers = screen.Draw().pixels;
    // Two balls, each with a call for its colour and one for its shadow.
    EXPECT_EQ(screen.DrawCalls(), empty + 4);
    apart.DestroyImmediate();

    // The same balls as one mesh with two materials. The colours still need a call each, but
    // shadows do not depend on the material and share one, which makes 3. The insert puts the
    // sub-mesh number just after the opening brace of the second part.
    auto& both = engine.Spawn<MeshRenderer>(
        fmt::format(R"({{ "mesh": {{ "parts": [{}, {}] }}, "materials": ["materials/matte", "materials/steel"] }})",
                    kBall, std::string(kOther).insert(1, R"( "subMesh": 1,)")));
    ASSERT_EQ(both.mesh->SubMeshCount(), 2);
    EXPECT_TRUE(screen.Draw().pixels == twoRenderers);
    EXPECT_EQ(screen.DrawCalls(), empty + 3);
    both.castShadows = false;
    EXPECT_FALSE(screen.Draw().pixels == twoRenderers);
    // Without the shadow only the two colour calls remain, and the picture must change, which
    // proves that the shadow was visible before.
    EXPECT_EQ(screen.DrawCalls(), empty + 2);
}

TEST_F(Drawing, LampsLightOnlyTheirRangeAndCone) {
    // With the sun off and the ambient light black, whatever shows on the ground comes from the
    // two lamps.
    GoOutside().SetEnabled(false);
    Engine::Get<RenderSettings>().ambientSky = kBlack;
    engine.Spawn(R"({ "position": [-3, 1, 0], "components": { "Light": { "color": "#FF0000", "range": 3 } } })");
    engine.Spawn(R"({ "position": [3, 4, 0], "rotation": [90, 0, 0],
                      "components": { "Light": { "type": "Spot", "color": "#00FF00", "range": 20 } } })");
    screen.Draw();
    EXPECT_THAT(screen.AtWorld({-3, 0, 0}), IsColor("#D00000", 0.08f));
    EXPECT_THAT(screen.AtWorld({3, 0, 0}), IsColor("#00DC00", 0.08f));
    // This spot is 1.5 beside the axis and 4 below the lamp, about 21 degrees off and 4.3 away:
    // well within the range of 20, so it is the cone that keeps it dark. The next one is about
    // 3.16 from the red lamp, just past its range of 3.
    EXPECT_THAT(screen.AtWorld({3, 0, 1.5f}), IsColor("#000000"));
    EXPECT_THAT(screen.AtWorld({-3, 0, 3}), IsColor("#000000"));
}

TEST_F(Drawing, BonesAndBlendShapesMoveTheSkinHoweverManyBonesThereAre) {
    SceneObject& object = engine.Spawn(R"({ "children": { "Arm": {} }, "skin": { "material": "materials/unlit",
        "mesh": { "rig": { "Arm": [0, 0, 0] }, "box": 1, "position": ["Arm", 0, 2, 0],
                  "blendShapes": { "Long": { "move": [0, 2, 0] } } } } })");
    auto& skin = *object.GetComponent<SkinnedMeshRenderer>();
    // Checks the place and the amount together: a unit box covers about 100 pixels, so a second
    // copy, or a skin stretched between two places, would fail the count even if the right spot is
    // white.
    const auto expectOnlyAt = [&](Vector3 place) {
        screen.Draw();
        EXPECT_THAT(screen.AtWorld(place), IsColor("#FFFFFF"));
        EXPECT_NEAR(screen.Count("#FFFFFF"), 100, 20);
    };
    expectOnlyAt({0, 2, 0});
    // Turning the bone by -90 degrees about z takes the box from (0, 2) to (2, 0).
    skin.bones[0]->SetLocalEulerAngles({0, 0, -90});
    expectOnlyAt({2, 0, 0});
    // At full weight the shape moves the box 2 further along the arm before the bone turns it: (0,
    // 4) becomes (4, 0).
    skin.SetBlendShapeWeight(0, 100);
    expectOnlyAt({4, 0, 0});
    // One more bind pose than kMostBones, though the box still hangs on the first bone alone. The
    // skin must follow that bone as before, now to the other side.
    skin.GetOwnMesh().bindPoses.resize(DrawList::kMostBones + 1);
    skin.bones[0]->SetLocalEulerAngles({0, 0, 90});
    expectOnlyAt({-4, 0, 0});
}

TEST_F(Drawing, FacesAreCulledByTheirWindingUnlessMirroredAndTransparentThingsAreSorted) {
    // The top row shows three quads: a mirrored one that must stay visible although its winding is
    // reversed, one that turns its back to the camera, and one set to cull its front.
    Flat("#FFFFFF", {-3, 3, 0}).GetTransform().SetLocalScale({-1, 1, 1});
    Flat("#FFFFFF", {0, 3, 0}).GetTransform().SetLocalEulerAngles({0, 180, 0});
    Flat("#FFFFFF", {3, 3, 0}).GetComponent<Renderer>()->GetMaterial().SetFloat("_Cull", 1);
    Renderer& nearer = *Flat("#FF000080", {0, 0, 0}).GetComponent<Renderer>();
    Flat("#0000FF80", {0, 0, 1});
    // Alike, but drawn in one call with the nearer one it would cover the blue.
    Flat("#FF000080", {0, 0, 2});
    screen.Draw();
    EXPECT_THAT(screen.AtWorld({-3, 3, 0}), IsColor("#FFFFFF"));
    EXPECT_THAT(screen.AtWorld({0, 3, 0}), IsColor("#000000"));
    EXPECT_THAT(screen.AtWorld({3, 3, 0}), IsColor("#000000"));
    // Back to front over black, each layer covering half: red gives 0.5 red; blue leaves 0.25 red
    // and 0.5 blue; the nearer red makes 0.625 red and 0.25 blue, which is A0 and 40.
    EXPECT_THAT(screen.AtWorld(kZero), IsColor("#A00040"));
    // A lower order is drawn first whatever the distance: red, red, then blue. The two reds add up
    // to 0.75, and the blue halves that to 0.375 and adds 0.5 of its own, which is 60 and 80.
    nearer.sortingOrder = -1;
    screen.Draw();
    EXPECT_THAT(screen.AtWorld(kZero), IsColor("#600080"));
}

TEST_F(Drawing, SpritesAreUprightFlipAndAreMasked) {
    auto& flag = engine.Spawn<SpriteRenderer>(
        R"({ "scale": 4, "components": { "SpriteRenderer": { "sprite": "samples/render/flag" } } })");
    screen.Draw();
    EXPECT_THAT(screen.AtWorld({-2, 2, 0}), IsColor("#FF0000"));
    EXPECT_THAT(screen.AtWorld({-2, -2, 0}), IsColor("#0000FF"));
    EXPECT_THAT(screen.AtWorld({2, -2, 0}), IsColor("#000000"));

    // Copied before the flag is flipped, so the mask keeps its empty quarter at the lower right,
    // while the flipped flag has its red and blue quarters on that side.
    SpriteRenderer& mask = Instantiate(flag);
    mask.maskInteraction = MaskInteraction::Mask;
    flag.flipX = true;
    for (const bool inside : {true, false}) {
        flag.maskInteraction = inside ? MaskInteraction::VisibleInsideMask : MaskInteraction::VisibleOutsideMask;
        screen.Draw();
        // The mask is solid at the upper right and empty at the lower right. Inside it only the
        // red quarter shows, outside it only the blue one.
        EXPECT_THAT(screen.AtWorld({2, 2, 0}), IsColor(inside ? "#FF0000" : "#000000"));
        EXPECT_THAT(screen.AtWorld({2, -2, 0}), IsColor(inside ? "#000000" : "#0000FF"));
    }
}

TEST_F(Drawing, SpritesOfOneTextureAndATrailTakeADrawCallEach) {
    for (int i = 0; i < 20; ++i)
        engine.Spawn(R"({ "components": { "SpriteRenderer": { "sprite": "samples/render/flag" } } })");
    SceneObject& trail =
        engine.Spawn(R"({ "position": [-4, 3, 5], "components": { "TrailRenderer": { "startWidth": 1 } } })");
    // The trail grows as its object moves, so each move is followed by a frame. Eight moves take
    // it from x = -4 to x = 4, across the sampled spot at x = 0.
    for (int step = 0; step < 8; ++step) {
        trail.GetTransform().Translate({1, 0, 0});
        engine.RunFrame();
    }
    screen.Draw();
    EXPECT_THAT(screen.AtWorld({0, 3, 5}), IsColor("#FFFFFF"));
    // One call for the twenty sprites together and one for the trail.
    EXPECT_EQ(screen.DrawCalls(), 2);
}

TEST_F(Drawing, ASubmittedMeshLastsOneFrameWithTheColourItWasGiven) {
    // Out of sight at y = 50, it only lends its mesh and material to the submitted ones.
    const auto& quad = *Flat("#FFFFFF", {0, 50, 0}).GetComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    // The same block is filled again for the second mesh, so each submission has to keep the
    // colour that the block held at the call; otherwise both would come out green.
    for (const auto& [x, color] : {std::pair(-2.f, kRed), {2.f, kGreen}}) {
        block.SetColor("_Color", color);
        Engine::Get<Graphics>().DrawMesh(*quad.mesh, Trs({x, 0, 0}, kIdentity, kOne), *quad.SharedMaterial(), 0, 0,
                                         block);
    }
    screen.Draw();
    EXPECT_THAT(screen.AtWorld({-2, 0, 0}), IsColor("#FF0000"));
    EXPECT_THAT(screen.AtWorld({2, 0, 0}), IsColor("#00FF00"));
    // Submitted meshes last until the frame ends, so after it the whole picture is black again.
    engine.RunFrame();
    screen.Draw();
    EXPECT_EQ(screen.Count("#000000"), 100 * 100);
}

TEST_F(Drawing, TheSkyBlendsTwoCubemapsAndFarThingsFadeIntoIt) {
    camera.orthographic = false;
    Material& sky = NewOwned<Material>(camera, Shader::Of(Shading::Sky));
    Cubemap& red = NewOwned<Cubemap>(camera);
    Cubemap& blue = NewOwned<Cubemap>(camera);
    red.horizon = kRed;
    blue.horizon = kBlue;
    sky.SetTexture("Skybox_1", red);
    sky.SetTexture("Skybox_2", blue);
    sky.SetFloat("Mix_Amount", 0.25f);
    Engine::Get<RenderSettings>().skybox = sky;
    // The quad is 420 units from the camera, far enough for its green to give way entirely to the
    // colour of the sky behind it.
    engine.Spawn(R"({ "position": [0, 0, 400], "mesh": { "quad": 50 }, "material": "#00FF00" })");
    screen.Draw();
    // A mix of 0.25 leaves three quarters of the red, BF, and a quarter of the blue, 40.
    EXPECT_THAT(screen.At({20, 50}), IsColor("#BF0040"));
    EXPECT_THAT(screen.At({50, 50}), IsColor("#BF0040"));
    EXPECT_GT(screen.At({50, 99}).g, 0.8f);

    blue.faces.assign(Cubemap::kFaces, Assets::Load<Texture>("samples/render/flag"));
    // At 1 only the second cubemap shows, the one that now has a picture on each face.
    sky.SetFloat("Mix_Amount", 1);
    screen.Draw();
    EXPECT_THAT(screen.At({80, 80}), IsColor("#00FF00"));
}

TEST_F(Drawing, AProjectorPaintsTheGroundRoundItsCentre) {
    GoOutside();
    Material& mark = NewOwned<Material>(camera, Shader::Of(Shading::Projector));
    mark.SetTexture("_MainTex", Assets::Load<Texture>("samples/render/flag"));
    mark.SetVector("_Right", {1, 0, 0, 1});
    mark.SetVector("_Up", {0, 0, 1, 1});
    mark.SetVector("_CurrentLocation", {1, 2, 1, 1});
    mark.SetVector("_Size", {2, 2, 1, 1});
    // Added in the second material slot, so the mark is painted over the ground's own material
    // instead of replacing it.
    Scene::FindFirst<MeshRenderer>()->SetSharedMaterial(mark, 1);
    screen.Draw();
    EXPECT_THAT(screen.AtWorld({2, 0, 2}), IsColor("#00FF00"));
    // The size counts from the centre to the edge: 2 each way from (1, 1) covers -1 to 3 in x and
    // z. The red quarter of the flag is thus 2 by 2 units, or 20 by 20 pixels.
    EXPECT_NEAR(screen.Count("#FF0000"), 20 * 20, 60);

    // A mark of no size must paint nothing, rather than smear its texture over the ground.
    mark.SetVector("_Size", {0, 0, 0, 1});
    screen.Draw();
    EXPECT_EQ(screen.Count("#FF0000"), 0);
}

TEST_F(Drawing, ACameraFarFromTheOriginDrawsIntoATextureAsExactlyAsOneAtIt) {
    // Builds a ball with a camera of its own, 100 units up and so out of the main camera's sight,
    // and lets that camera draw into a texture. Only x differs between the two calls.
    const auto photograph = [&](float x) -> RenderTexture& {
        SceneObject& rig = engine.Spawn(R"({ "children": {
            "Ball": { "position": [0, 100, 0], "rotation": [20, 30, 40], "mesh": { "sphere": 0.3 }, "material": "materials/unlit" },
            "Eye": { "position": [0, 100, -1], "components": { "Camera": { "clear": "SolidColor" } } } } })",
                                        Vector3(x, 0, 0));
        RenderTexture& texture = NewOwned<RenderTexture>(rig, 64, 64);
        rig.GetComponentInChildren<Camera>()->targetTexture = texture;
        return texture;
    };
    // Near x = 100000 neighbouring floats are 1/128 apart, so points of a ball of this size would
    // be visibly rounded if they were worked out in world coordinates. The two pictures have to
    // match pixel for pixel.
    RenderTexture &close = photograph(0), &distant = photograph(100000);
    Flat("#FF0000", kZero, 10).GetComponent<Renderer>()->GetMaterial().texture = distant;
    screen.Draw();
    EXPECT_THAT(screen.At({50, 50}), IsColor("#FF0000"));
    EXPECT_THAT(screen.At({5, 5}), IsColor("#000000"));
    // The corner that the ball leaves free keeps an alpha of 0, which is why the quad showing the
    // texture is black there and not red.
    EXPECT_EQ(distant.ReadPixels().At(1, 1).a, 0);
    EXPECT_TRUE(distant.ReadPixels().pixels == close.ReadPixels().pixels);
}

TEST_F(Drawing, ChangedPixelsAndVerticesAndANewScreenSizeShow) {
    auto& quad = *Flat("#FFFFFF", kZero).GetComponent<MeshRenderer>();
    Texture& texture = NewOwned<Texture>(quad, 1, 1);
    quad.GetMaterial().texture = texture;
    Mesh& mesh = quad.GetOwnMesh();
    // Draws once before anything changes, so the later picture proves that changes to a texture
    // and a mesh already in use are picked up.
    screen.Draw();

    texture.SetPixel(0, 0, kGreen);
    texture.Apply();
    for (Vector3& vertex : mesh.vertices) vertex *= 2;
    mesh.MarkChanged();
    Engine::Get<Screen>().SetSize({120, 200});
    EXPECT_EQ(screen.Draw().width, 120);
    // The height of the view stays ten units, now over 200 pixels, so a unit is 20 pixels. The
    // quad, doubled from 2 to 4 units, covers 80 by 80.
    EXPECT_EQ(screen.Count("#00FF00"), 80 * 80);

    // A quad has no vertex 99. Drawing it twice must report that once, not at every frame.
    mesh.SetTriangles(std::array{0, 1, 99});
    screen.Draw();
    screen.Draw();
    EXPECT_EQ(engine.TakeErrors("names a vertex"), 1);
}

TEST_F(Drawing, AComputeProgramChangesABufferAndPaintsATexture) {
    ComputeShader& shader = Clone(Assets::Load<ComputeShader>("samples/render/kernels"));
    const int scale = shader.FindKernel("Scale"), paint = shader.FindKernel("Paint");
    std::vector<float> numbers{1, 2, 3, 4, 5, 6, 7, 8};
    ComputeBuffer buffer(8, sizeof(float));
    buffer.SetData(numbers);
    shader.SetBuffer(scale, "Numbers", buffer);
    shader.SetFloat("factor", 2);
    shader.SetInt("count", 6);
    // Two groups of four numbers reach all eight, but the count stops the work at six: 2, 4, 6, 8,
    // 10, 12, 7, 8.
    shader.Dispatch(scale, 2);
    // Overwrites only the second number. The single group that follows doubles the first four
    // again, so 2, 0.5, 6, 8 become 4, 1, 12, 16 and the rest stay.
    buffer.SetData(std::array{0.5f}, 1);
    shader.Dispatch(scale, 1);
    buffer.GetData(numbers);
    EXPECT_THAT(numbers, testing::ElementsAre(4, 1, 12, 16, 10, 12, 7, 8));
    // Eight numbers from offset 1 would end at 9, past the buffer's eight.
    EXPECT_THROW(buffer.GetData(numbers, 1), ArgumentOutOfRangeError);

    RenderTexture& texture = NewOwned<RenderTexture>(shader, 16, 16);
    shader.SetTexture(paint, "Result", texture);
    shader.Dispatch(paint, 2, 2);
    // The quad fills the view, so opposite corners of the picture show opposite corners of the
    // painted texture.
    Flat("#FFFFFF", kZero, 10).GetComponent<Renderer>()->GetMaterial().texture = texture;
    screen.Draw();
    EXPECT_THAT(screen.At({20, 80}), IsColor("#FF0000"));
    EXPECT_THAT(screen.At({80, 20}), IsColor("#00FF00"));

    ComputeShader& broken = New<ComputeShader>("#pragma kernel Main 1 1 1\nvoid Main() { nonsense; }");
    // A program that does not compile reports its error once, however often it is dispatched.
    broken.Dispatch(0, 1);
    broken.Dispatch(0, 1);
    EXPECT_EQ(engine.TakeErrors("nonsense"), 1);
}

}  // namespace
}  // namespace Varkel
