/*
 * Takes a tracker from the linked road on start, then moves it every time the routine runs and
 * sets the cube above the tracker's pose.
 */
#include "kits/road/tracker_tester_component.h"

#include "level/runtime/level_player.h"
#include "platform/input/input.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/modelling/shapes.h"

namespace Varkel {
namespace {

// Counted in the path's estimated lengths, so on a straight road 10 a second is about 6.7 world
// units.
constexpr float kSpeed = 10;
constexpr float kLeap = 10;
constexpr float kHeight = 5;

}  // namespace

VARKEL_COMPONENT(TrackerTesterComponent, connections);

void TrackerTesterComponent::Data::Start(const InitArgs& args) {
    _tracker = Fire(kTracker).Unbox<RoadTracker>();
    SceneObject& cube = SceneObject::Create("Cube", &args.player->GetTransform());
    cube.AddComponent<MeshRenderer>().mesh = NewOwned<Mesh>(cube, Shapes::Box(kOne));
    _test = cube.GetTransform();
    Player().GetActionManager().DoRoutine([this] { Update(); });
}

void TrackerTesterComponent::Data::Update() {
    if (Engine::Get<Input>().PointerWentDown()) _tracker.MoveForward(kLeap);
    _tracker.MoveForward(Time::Delta() * kSpeed);
    const Pose road = _tracker.Current();
    // The height is added along the world's up, so banking tilts the cube without shifting it
    // sideways.
    _test->SetPose({road.position + kUp * kHeight, road.rotation});
}

}  // namespace Varkel
