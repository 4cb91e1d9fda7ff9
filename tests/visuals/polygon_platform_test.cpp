/*
 * Loads small levels written as text and checks what their polygon records turn into: colliders,
 * bodies, drawings and answers to numbered inputs. Platform builds the text of one record around
 * the shared box, level.Get fetches the built record, and level.Send drives it as a link in a
 * level would. Where a collider ends up depends on the mode, so CollidersOn is asked either about
 * the player's physics root or about the platform's own transform. The last two tests call the
 * polygon utilities directly, without a level.
 */
#include "level/serialization/basic_physical_2d_state.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"
#include "support/test_level.h"
#include "visuals/polygon_fixture.h"
#include "visuals/polygons/platforms/platform_outline_component.h"
#include "visuals/polygons/platforms/polygon_component.h"
#include "visuals/polygons/platforms/polygon_utilities.h"
#include "visuals/polygons/polygon_instance.h"

namespace Varkel {
namespace {

using testing::ElementsAre;

// A box two wide and one high, clockwise from the origin. Tests use its corner order: corner 2 is
// (2, 1).
constexpr const char* kBox =
    R"([{ "corners": [{ "position": [0, 0] }, { "position": [0, 1] }, { "position": [2, 1] }, { "position": [2, 0] }] }])";

// The fields follow a comma, so pass at least one. The result may go into another fmt::format as
// an argument, since arguments are not scanned for braces; only the format strings themselves need
// them doubled.
std::string Platform(std::string_view fields) {
    return fmt::format(R"({{ "kind": "Polygon", "polygonVisualizer": "polygons/basic", "polygons": {}, {} }})", kBox,
                       fields);
}

// A null transform gives an empty list, so a test fails on its count instead of crashing here.
std::vector<PolygonCollider2D*> CollidersOn(const Transform* transform) {
    return transform ? transform->GetSceneObject().GetComponents<PolygonCollider2D>()
                     : std::vector<PolygonCollider2D*>{};
}

TEST(PolygonPlatform, AFixedOneLaysTurnedCollidersOnThePhysicsRoot) {
    // No mode is given, and the platform comes out fixed: its collider sits on the shared physics
    // root and it has no body.
    TestLevel level(
        fmt::format(R"({{ "p": {} }})", Platform(R"("position": [3, 2, 0], "rotation": [0, 0, 90], "layer": 5)")));
    auto& platform = level.Get<PolygonComponent::Data>("p");
    EXPECT_FALSE(platform.GetRigidbody());
    const std::vector<PolygonCollider2D*> colliders = CollidersOn(level.Player().PhysicsRoot());
    ASSERT_EQ(colliders.size(), 1u);
    // The position goes into the offset and the rotation into the points, so the points stay
    // relative to the platform.
    EXPECT_EQ(colliders[0]->Offset(), Vector2(3, 2));
    const std::vector<Vector2>& points = colliders[0]->Points();
    // Four corners give five points, as the first is repeated to close the outline.
    ASSERT_EQ(points.size(), 5u);
    // A quarter turn takes (x, y) to (-y, x), so corner (2, 1) lands on (-1, 2).
    EXPECT_THAT(points[2], IsNear2({-1, 2}));
    EXPECT_EQ(points.front(), points.back());
    // The layer from the record is not put on the drawing of a fixed platform, unlike the dynamic
    // and visual ones below.
    EXPECT_NE(platform.GetTransform()->GetSceneObject().GetLayer(), 5);
    EXPECT_THAT(platform.GetTransform()->LocalPosition(), IsNear({3, 2, 0}));
}

TEST(PolygonPlatform, ADynamicOneGetsABodyOnlyAtTheRoot) {
    TestLevel level(fmt::format(
        R"({{ "free": {}, "holder": {{ "template": {{ "components": {{ "Rigidbody2D": {{}} }} }}, "position": [10, 0, 0] }}, "held": {} }})",
        Platform(R"("mode": "Dynamic", "mass": 2, "drag": 0.5, "gravityScale": 0.3, "bodyConstrainst": "FreezeRotation",
                    "collisionDetectionMode": "Continuous", "layer": 5)"),
        Platform(R"("mode": "Dynamic", "parent": "holder")")));
    auto& free = level.Get<PolygonComponent::Data>("free");
    const Rigidbody2D* body = free.GetRigidbody();
    ASSERT_TRUE(body);
    // The body sits on the platform's own transform, so the drawing and the collider move with it.
    EXPECT_EQ(&body->GetTransform(), free.GetTransform());
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->Mass(), 2);
    EXPECT_EQ(body->Drag(), 0.5f);
    EXPECT_EQ(body->GravityScale(), 0.3f);
    EXPECT_EQ(body->Constraints(), RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(body->GetCollisionDetection(), CollisionDetection2D::Continuous);
    EXPECT_EQ(body->Interpolation(), RigidbodyInterpolation2D::Interpolate);
    EXPECT_EQ(CollidersOn(free.GetTransform()).size(), 1u);
    // The collider is on the moving object itself, so the position must not be added a second time
    // as an offset.
    EXPECT_EQ(CollidersOn(free.GetTransform())[0]->Offset(), Vector2(0, 0));
    EXPECT_EQ(free.GetTransform()->GetSceneObject().GetLayer(), 5);

    auto& held = level.Get<PolygonComponent::Data>("held");
    // A platform under a parent gets no body of its own even in dynamic mode; its collider joins
    // the body of the holder.
    EXPECT_FALSE(held.GetRigidbody());
    ASSERT_EQ(CollidersOn(held.GetTransform()).size(), 1u);
    EXPECT_EQ(CollidersOn(held.GetTransform())[0]->AttachedRigidbody(),
              level.Get<SceneObject>("holder").GetComponent<Rigidbody2D>());

    // Gravity is scaled to 0.3 but not switched off, so ten steps are enough to see the body sink.
    const float start = body->Position().y;
    level.RunSteps(10);
    EXPECT_LT(body->Position().y, start);
}

TEST(PolygonPlatform, AVisualOneOnlyDrawsAndALineOfPolygonsMayGoWithoutColliders) {
    TestLevel level(fmt::format(R"({{ "look": {}, "fixed": {} }})", Platform(R"("mode": "Visual", "layer": 5)"),
                                R"({ "kind": "Polygon", "polygonVisualizer": "polygons/basic", "polygons": [
                                     { "noCollider": true, "corners": [{ "position": [0, 0] }, { "position": [0, 1] }, { "position": [1, 0] }] },
                                     { "noFill": true, "corners": [{ "position": [0, 0] }, { "position": [2, 0] }] },
                                     { "noFill": true, "corners": [{ "position": [0, 0] }] }] })"));
    auto& look = level.Get<PolygonComponent::Data>("look");
    // Visual mode leaves out both body and colliders but still applies the layer.
    EXPECT_FALSE(look.GetRigidbody());
    EXPECT_TRUE(CollidersOn(look.GetTransform()).empty());
    EXPECT_EQ(look.GetTransform()->GetSceneObject().GetLayer(), 5);

    // One colliders for each polygon but the first; a band for the line, nothing for the lone point.
    const std::vector<PolygonCollider2D*> colliders = CollidersOn(level.Player().PhysicsRoot());
    ASSERT_EQ(colliders.size(), 2u);
    // The band has no width here: it runs along the line and back, so both sides lie on y = 0.
    // Unlike the box, it is not closed by a fifth point.
    EXPECT_THAT(colliders[0]->Points(), ElementsAre(Vector2(0, 0), Vector2(2, 0), Vector2(2, 0), Vector2(0, 0)));
    // The lone point still gets a collider, but one without points, which is why the count above
    // is two.
    EXPECT_TRUE(colliders[1]->Points().empty());
}

TEST(PolygonPlatform, AnswersItsInputs) {
    // Starting as kinematic makes both switches visible: input 1 must change the body type and
    // input 2 must change it back.
    TestLevel level(fmt::format(R"({{ "p": {} }})", Platform(R"("mode": "Kinematic")")));
    auto& platform = level.Get<PolygonComponent::Data>("p");
    Rigidbody2D& body = *platform.GetRigidbody();
    EXPECT_EQ(level.Send("p", -1024).TryObject<PolygonComponent::Data>(), &platform);
    EXPECT_EQ(level.Send("p", 0).TryObject<Rigidbody2D>(), &body);
    EXPECT_EQ(level.Send("p", 7).TryObject<Transform>(), platform.GetTransform());
    EXPECT_EQ(body.BodyType(), RigidbodyType2D::Kinematic);
    level.Send("p", 1);
    EXPECT_EQ(body.BodyType(), RigidbodyType2D::Dynamic);
    level.Send("p", 2);
    EXPECT_EQ(body.BodyType(), RigidbodyType2D::Kinematic);
    level.Send("p", 5, Vector3(4, 5, 6));
    // The body is flat, so the z of 6 plays no part in its position.
    EXPECT_THAT(body.Position(), IsNear2({4, 5}));
    // A value of the wrong type must be ignored. The state saved further down still holds (4, 5),
    // which shows that nothing moved.
    level.Send("p", 5, "not a point");
    level.Send("p", 4);
    EXPECT_FALSE(platform.GetTransform()->GetSceneObject().ActiveSelf());
    level.Send("p", 3);
    EXPECT_TRUE(platform.GetTransform()->GetSceneObject().ActiveSelf());
    // An unknown input answers with an empty value and does not throw.
    EXPECT_TRUE(level.Send("p", 99).IsNone());

    // Taken by value, so the move that follows cannot change what is restored.
    const BasicPhysical2DState saved = *platform.State().TryUnbox<BasicPhysical2DState>();
    level.Send("p", 5, Vector3(-4, 0, 0));
    platform.SetState(Value::Box(saved));
    EXPECT_THAT(Vector2(platform.GetTransform()->LocalPosition()), IsNear2({4, 5}));
    // A state of another type must be passed over without an exception.
    platform.SetState(7);
}

TEST(PolygonPlatform, ColoursItsDrawing) {
    TestLevel level(R"({ "p": { "kind": "Polygon", "polygonVisualizer": "polygons/platform", "color": "#FF0000" } })");
    auto& platform = level.Get<PolygonComponent::Data>("p");
    // Renderer returns the general interface; the cast reaches the meshes, whose colours are
    // checked below.
    auto* drawing = dynamic_cast<PolygonInstance*>(platform.Renderer());
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->GetColor(), kRed);
    level.Send("p", 6, kBlue);
    EXPECT_EQ(drawing->GetColor(), kBlue);
    // The vertex colours have to follow as well, not just the colour that the instance reports.
    EXPECT_EQ(drawing->meshFilters[0]->colors.at(0), kBlue);
}

TEST(PolygonPlatform, KeepsADummyInPlaceOfAMissingDrawer) {
    TestLevel level(R"({ "p": { "kind": "Polygon", "position": [1, 1, 0], "visualsIndex": 3 } })");
    auto& platform = level.Get<PolygonComponent::Data>("p");
    ASSERT_TRUE(platform.GetTransform());
    EXPECT_EQ(platform.GetTransform()->GetSceneObject().Name(), "Dummy Platform Component");
    EXPECT_EQ(platform.Renderer()->GetColor(), kWhite);
    // The collider is made even though nothing real is drawn.
    EXPECT_EQ(CollidersOn(level.Player().PhysicsRoot()).size(), 1u);
}

TEST(PolygonPlatform, SmoothsItsOutlinesAndKeepsTheResultForItself) {
    TestLevel level(
        fmt::format(R"({{ "plain": {}, "smooth": {}, "other": {} }})", Platform("\"subdivisionCount\": 1"),
                    Platform("\"subdivisionCount\": 4"),
                    R"({ "kind": "Polygon", "subdivisionCount": 4, "polygons": [{ "skinScale": 3, "corners": [
                                     { "position": [10, 0] }, { "position": [10, 5] }, { "position": [15, 0] }] }] })"));
    auto& plain = level.Get<PolygonComponent::Data>("plain");
    // A count of 1 means no smoothing: the outline comes back exactly as written.
    EXPECT_EQ(plain.GetPolygons(), plain.polygons);

    auto& smooth = level.Get<PolygonComponent::Data>("smooth");
    auto& other = level.Get<PolygonComponent::Data>("other");
    // A copy, so that the later calls are compared with the first result and not with themselves.
    const std::vector<Polygon> rounded = smooth.GetPolygons();
    ASSERT_EQ(rounded.size(), 1u);
    // Four corners at four points each give about 16; one more or less is allowed for the way the
    // ends meet.
    EXPECT_NEAR(rounded[0].corners.size(), 16, 1);
    EXPECT_THAT(rounded[0].corners.front().position, IsNear2({0, 0}));
    // Each record has its own: asking another one in between hands back nothing of the other's.
    EXPECT_EQ(other.GetPolygons()[0].skinScale, 3);
    EXPECT_EQ(smooth.GetPolygons(), rounded);
    // Moving a corner from (2, 1) to (4, 1) must give a new outline, so a kept result may not
    // outlive a change to its input.
    smooth.polygons[0].corners[2].position = {4, 1};
    EXPECT_NE(smooth.GetPolygons(), rounded);
}

TEST(PolygonPlatform, FollowsABezierPath) {
    TestLevel level(R"({ "one": { "kind": "BezierPlatform", "bezierData": [[0, 0, 0]] },
                         "arc": { "kind": "BezierPlatform", "subdivisionCount": 3,
                                  "bezierData": { "closed": true, "controlMode": "Automatic", "points": [[0, 0, 0], [0, 2, 0], [2, 2, 0], [2, 0, 0]] } } })");
    const std::vector<Polygon> none = level.Get<BezierPlatformComponent::Data>("one").GetPolygons();
    // A path of one point gives one polygon without corners, not an empty list, so code that reads
    // the first polygon still works.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].corners.empty());
    const std::vector<Polygon> arc = level.Get<BezierPlatformComponent::Data>("arc").GetPolygons();
    // The closed path has four stretches between its four points, and three steps on each give
    // about 12 corners.
    EXPECT_NEAR(arc[0].corners.size(), 12, 1);
    EXPECT_THAT(arc[0].corners.front().position, IsNear2({0, 0}));
}

TEST(PolygonPlatform, AnOutlineDrawsASecondSkinInItsOwnScale) {
    TestLevel level(
        fmt::format(R"({{ "p": {}, "rim": {{ "kind": "PlatformOutline", "polygonVisualizer": "polygons/outline",
                                       "skinScale": 0.5, "color": "#00FF00", "links": ["0 -> p:-1024"] }} }})",
                    Platform("\"mode\": \"Dynamic\"")));
    auto& rim = level.Get<PlatformOutlineComponent::Data>("rim");
    auto& platform = level.Get<PolygonComponent::Data>("p");
    // The link hands the platform's answer to -1024, its own record, to the outline.
    EXPECT_EQ(rim.Platform(), &platform);
    EXPECT_EQ(level.Send("rim", 1).TryObject<Rigidbody2D>(), platform.GetRigidbody());
    EXPECT_TRUE(rim.Renderers().empty());
    // The colour sent here replaces the green of the record before anything is drawn.
    level.Send("rim", 0, kBlue);
    level.RunSteps(1);
    ASSERT_EQ(rim.Renderers().size(), 1u);
    IPolygonRenderer& drawing = *rim.Renderers()[0];
    EXPECT_EQ(drawing.GetColor(), kBlue);
    EXPECT_EQ(drawing.GetTransform()->Parent(), platform.GetTransform());
    // The small negative z puts the outline in front of the platform's own drawing.
    EXPECT_EQ(drawing.GetTransform()->LocalPosition(), Vector3(0, 0, -0.02f));
    // The outline draws the platform's polygons at a skin scale of 0.5, which must not be written
    // back into them.
    EXPECT_EQ(platform.GetPolygons()[0].skinScale, 1);
    level.Send("rim", 2, kRed);
    EXPECT_EQ(drawing.GetColor(), kRed);
}

TEST(PolygonUtilities, WrapsALineInABand) {
    std::vector<Vector2> band;
    PolygonUtilities::LineToPolygon({Corner({0, 0}), Corner({2, 0})}, 1, band);
    // Half the width goes to each side. The left side is listed along the line and the right side
    // back again, which makes one outline.
    EXPECT_THAT(band, ElementsAre(Vector2(0, 0.5f), Vector2(2, 0.5f), Vector2(2, -0.5f), Vector2(0, -0.5f)));
    PolygonUtilities::LineToPolygon({Corner({0, 0}), Corner({1, 0}), Corner({1, 1})}, 2, band);
    // Six points and not ten: the function replaces what the list held from the call before.
    ASSERT_EQ(band.size(), 6u);
    // At the bend the offset follows the mean of the two normals, (0, 1) and (-1, 0). Its length
    // stays at half the width, 1, so each part is the root of 0.5.
    EXPECT_THAT(band[1], IsNear2({1 - std::sqrt(0.5f), std::sqrt(0.5f)}));
    // The right side runs backwards, so index 4 is the partner of index 1 across the same bend.
    EXPECT_THAT(band[4], IsNear2({1 + std::sqrt(0.5f), -std::sqrt(0.5f)}));
}

TEST(PolygonUtilities, FindsOrMakesOneControllerForEachPolygon) {
    TestEngine engine;
    SceneObject& object = SceneObject::Create("drawing");
    auto& renderer = Components::PolygonRenderer::New(object.GetTransform());
    // The return type is spelled out because a lambda would otherwise return the transform by
    // value.
    const std::function<Transform&(Transform&)> generate = [](Transform& parent) -> Transform& {
        return SceneObject::Create("controller", &parent).GetTransform();
    };
    const std::vector<Polygon> two{Rectangle({0, 0}, {1, 1}), Rectangle({2, 0}, {3, 1})};
    // The drawing's own transform is the first; one more is made.
    std::vector<Transform*> found = PolygonUtilities::GetControllersWithSanityCheckTryFix(renderer, two, generate);
    EXPECT_THAT(found, ElementsAre(&object.GetTransform(), &object.GetTransform().GetChild(0)));
    // A second call with the same polygons finds what the first one made and adds nothing.
    EXPECT_EQ(PolygonUtilities::GetControllersWithSanityCheckTryFix(renderer, two, generate), found);
    // Too many: the children go and all are made anew.
    SceneObject::Create("extra", &object.GetTransform());
    found = PolygonUtilities::GetControllersWithSanityCheckTryFix(renderer, two, generate);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(object.GetTransform().ChildCount(), 2);
    // After a rebuild the first controller is a new child and no longer the drawing's own
    // transform, whose object is called "drawing".
    EXPECT_EQ(found[0]->GetSceneObject().Name(), "controller");
}

}  // namespace
}  // namespace Varkel
