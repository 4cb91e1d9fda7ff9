/*
 * Chains copies of piece templates into a road by carrying one pose, the cursor, from the end of a
 * piece to the start of the next. EnsureRoad checks the items, has the templates' end points found
 * and then places the copies, while ItemEnumerator walks the same chain without creating objects.
 * Both go through IteratePose, which keeps the two walks in step. Trackers read the placed
 * instances, so the road has to be built before one is asked for. A piece without a curve of its
 * own gets a two-point Bezier made from its end points.
 */
#include "kits/road/road_generator_component.h"

#include "kits/road/road_tracker.h"
#include "level/runtime/level_player.h"
#include "platform/assets/content_reader.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

VARKEL_FIELDS(RoadGeneratorComponent::ComponentRef, res);
// `instance` is left out because EnsureRoad fills it while the level runs.
VARKEL_FIELDS(RoadGeneratorComponent::Item, id, flipZ);
VARKEL_COMPONENT(RoadGeneratorComponent, prefabReferences, rotation, items, defaultCubicness);

bool RoadGeneratorComponent::ComponentRef::Init() {
    if (!res) return false;
    _roadPiece = res->GetComponent<IRoadPiece>();
    if (_roadPiece) {
        _start = _roadPiece->GetLocalEndPoint(0);
        _end = _roadPiece->GetLocalEndPoint(1);
        return true;
    }
    const auto* renderer = res->GetComponentInChildren<MeshRenderer>(Inactive::Include);
    if (!renderer || !renderer->mesh) return false;
    const Bounds& bounds = renderer->mesh->GetBounds();
    // Both poses lie on the z axis and face out of the piece, as IteratePose expects. Bounds from
    // z -2 to 3 give a start at -2 looking back and an end at 3 looking forward.
    _start = {kForward * bounds.Min().z, LookRotation(kBack)};
    _end = {kForward * bounds.Max().z, kIdentity};
    return true;
}

Pose RoadGeneratorComponent::ComponentRef::SampleFromPose(const Data& road, float percentage, const Pose& pose) const {
    if (_roadPiece) return _roadPiece->SampleFromPose(percentage, pose, 0, 1);
    return SampleBezier(pose * _start, pose * _end, road.defaultCubicness, percentage);
}

std::string RoadGeneratorComponent::ComponentRef::ToString() const {
    return res ? res->GetSceneObject().Name() : "";
}

void RoadGeneratorComponent::ComponentRef::ReadContent(const Json& json, ContentReader& reader) {
    reader.Read(json, res);
}

void RoadGeneratorComponent::Item::ReadContent(const Json& json, ContentReader& reader) {
    if (json.IsNumber()) return reader.Read(json, id);
    reader.ReadFields(json, *this);
}

RoadGeneratorComponent::ItemEnumerator::ItemEnumerator(const Data& data)
    : _data(&data), _currentPose{data.position, data.rotation} {}

// One call to IteratePose yields where the item stands and moves `_currentPose` on to its end. The
// scale is the template's, which a flipped copy does not change, so the walk agrees with the
// placed road. Past the last item both poses stay as they were.
bool RoadGeneratorComponent::ItemEnumerator::MoveNext() {
    if (++_index >= std::ssize(_data->items)) return false;
    const ComponentRef& piece = _data->prefabReferences.at(_data->items[_index].id);
    _lastItemPose =
        Data::IteratePose(piece.res->GetTransform().LocalScale(), piece.StartPose(), piece.EndPose(), _currentPose);
    return true;
}

void RoadGeneratorComponent::Data::Start(const InitArgs& args) {
    // The loop below needs the instances this creates. If the road was built earlier, only the
    // extensions remain to be started.
    EnsureRoad(*args.player);
    for (const Item& item : items) {
        if (auto* extension = item.instance->GetComponent<IComponentExtension>()) extension->Start(args);
    }
}

Value RoadGeneratorComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    switch (index) {
        case kGetRoad: return *this;
        case kNewTracker: return Value::Box(NewTracker());
        default: return {};
    }
}

void RoadGeneratorComponent::Data::EnsureRoad(LevelPlayer& player) {
    if (std::exchange(_started, true)) return;
    // An empty road passes even when the catalogue is empty too, which IsValid alone would refuse.
    if (!items.empty() && !IsValid()) throw InvalidOperationError("An item of the road names no piece template.");
    InitReferences();

    // The cursor is in the player's local space, since the copies become its children and
    // PlacePiece sets local poses.
    Pose cursor{position, rotation};
    for (Item& item : items) {
        const ComponentRef& piece = prefabReferences[item.id];
        const auto place = [&](SceneObject& copy) {
            PlacePiece(copy.GetTransform(), piece.StartPose(), piece.EndPose(), cursor);
            // Flipping has to follow placing: PlacePiece reads the copy's scale, and a negative z
            // there would send the cursor backward along the road.
            if (item.flipZ) FlipItem(copy.GetTransform());
        };
        item.instance = Instantiate(*piece.res, {.parent = &player.GetTransform(), .prepare = place});
    }
}

bool RoadGeneratorComponent::Data::InitReferences() {
    return std::ranges::all_of(prefabReferences, &ComponentRef::Init);
}

bool RoadGeneratorComponent::Data::IsValid() const {
    const auto inCatalogue = [this](const Item& item) {
        return item.id >= 0 && item.id < std::ssize(prefabReferences);
    };
    return !prefabReferences.empty() && std::ranges::all_of(items, inCatalogue) &&
           std::ranges::all_of(prefabReferences, [](const ComponentRef& piece) { return bool(piece.res); });
}

// The constructor takes up item 0 at once and reads its `instance`.
RoadTracker RoadGeneratorComponent::Data::NewTracker() {
    return RoadTracker(*this);
}

void RoadGeneratorComponent::Data::PlacePiece(Component& piece, const Pose& start, const Pose& end, Pose& nextPose) {
    Transform& transform = piece.GetTransform();
    transform.SetLocalPose(IteratePose(transform.LocalScale(), start, end, nextPose));
}

// Mirrors about the piece's own origin, so a mesh from z -2 to 3 then covers -3 to 2.
void RoadGeneratorComponent::Data::FlipItem(Transform& transform) {
    transform.SetLocalScale(transform.LocalScale() * Vector3(1, 1, -1));
}

Pose RoadGeneratorComponent::Data::IteratePose(Vector3 componentScale, const Pose& start, const Pose& end,
                                               Pose& nextPose) {
    Pose piece;
    // The start looks against the direction of travel, so it is turned round before it is matched
    // to the cursor. For a piece that is only a mesh this leaves the cursor's rotation unchanged.
    piece.rotation = nextPose.rotation * Inverse(Reverse(start.rotation));
    // Scale applies to the end points' positions, not to their rotations. With an unrotated cursor
    // at z 10, scale 2 and a mesh from z -2 to 3, the piece stands at 14 and the cursor moves on
    // to 20.
    piece.position = nextPose.position - piece.rotation * (componentScale * start.position);
    nextPose = RoadTracker::TransformPose(end, piece, componentScale);
    return piece;
}

void RoadGeneratorComponent::UpdateBezier(BezierPath3D& bezier, const Pose& startPoint, const Pose& endPoint,
                                          float cubicness) {
    // Both end points face outward, so `kBack * arm` leads into the piece from either side. For
    // ends at z 0 and 10 with a cubicness of 0.3 the arm is 3, and the controls lie at z 3 and 7.
    const float arm = Distance(startPoint.position, endPoint.position) * cubicness;
    bezier.Points().Clear();
    // The start faces backward, so its roll counts the other way.
    bezier.Points().Add({.position = startPoint.position,
                         .rightControl = startPoint.TransformPoint(kBack * arm),
                         .normalOffset = -EulerAngles(startPoint.rotation).z});
    bezier.Points().Add({.position = endPoint.position,
                         .leftControl = endPoint.TransformPoint(kBack * arm),
                         .normalOffset = EulerAngles(endPoint.rotation).z});
    bezier.controlMode = BezierPath3D::ControlMode::Free;
    bezier.normalAlgorithm = BezierPath3D::NormalAlgorithmType::TangentAlgorithm;
}

Pose RoadGeneratorComponent::SampleBezier(const Pose& start, const Pose& end, float cubicness, float percentage) {
    BezierPath3D path;
    UpdateBezier(path, start, end, cubicness);
    // Two points make a single segment, so `percentage` serves directly as the progress within
    // segment 0.
    return RoadTracker::PoseOn(path, {0, percentage});
}

}  // namespace Varkel
