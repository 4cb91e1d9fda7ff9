/*
 * Turns trigger passes of a blade into plane cuts of mesh objects, and holds test helpers for the
 * slicer and the character cutter. Pointer input moves the blade; the blade's trigger events
 * remember where it entered an object and, on leaving, form a plane from entry, exit and camera.
 * That plane goes through the shared slicer, whose two output builders are copied into the
 * original object and a fresh clone. A sliceable's builder must match its rendered mesh between
 * cuts, since the next cut starts from the builder.
 */
#include "characters/slicing/slicing_bench.h"

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "characters/slicing/simplifier.h"
#include "characters/slicing/slicer.h"
#include "hand/weapons/carried/slash_weapon.h"
#include "platform/math/matrix.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Sliceable, innerMaterialRes, capSubMeshIndex, simplify, maxCurvatureChange);
VARKEL_FIELDS(SlicerObject, slicerColl);
VARKEL_FIELDS(MeshRecord, mesh);
VARKEL_FIELDS(SliceRecord, planeDistance, planeNormal);
VARKEL_FIELDS(SimplificationRecord, minDistance);
VARKEL_FIELDS(SliceRecorder, record);
VARKEL_FIELDS(Cut2PiecesTester, targetPiece, cut);
VARKEL_FIELDS(PlaneVisualizer, testPoint, planeNormal, planeDistance);

namespace {

MeshBuilder BuilderOf(const Mesh* mesh) {
    MeshBuilder builder;
    if (mesh) builder.FillValues(mesh->Data());
    return builder;
}

// One non-empty sub-mesh is enough, so a half whose only triangles are in its cap still counts as
// having some.
bool HasTriangles(const MeshBuilder& builder) {
    for (int i = 0; i < builder.subTriangles.Count(); ++i) {
        if (!builder.subTriangles.array[i].empty()) return true;
    }
    return false;
}

}  // namespace

void Sliceable::OnCreate() {
    if (const Mesh* mesh = Renderer().mesh.Get()) _meshBuilder.FillValues(mesh->Data());
}

MeshRenderer& Sliceable::Renderer() {
    if (!_meshRenderer) _meshRenderer = GetComponent<MeshRenderer>();
    if (!_meshRenderer) throw InvalidOperationError("A sliceable needs a mesh renderer.");
    return *_meshRenderer;
}

MeshCollider* Sliceable::Collider() {
    if (!_meshCollider) _meshCollider = GetComponent<MeshCollider>();
    return _meshCollider.Get();
}

Transform* Sliceable::Slice(Vector3 worldNormal, Vector3 worldPoint) {
    const Transform& space = GetTransform();
    // Normals go by the inverse transpose, which keeps them upright on the plane under a scale that is not uniform.
    const Vector3 localNormal = Normalize(MultiplyVector(Transpose(space.LocalToWorld()), worldNormal));
    // Worked example: under a scale of (2, 1, 1), the world plane x + y = 0 is 2x + y = 0 in local
    // space. The transpose turns the normal (1, 1, 0) into (2, 1, 0), which matches, and Normalize
    // then makes it unit length.
    return Slice(Plane::FromNormalAndPoint(localNormal, space.InverseTransformPoint(worldPoint)));
}

Transform* Sliceable::Slice(Vector3 a, Vector3 b, Vector3 c) {
    const Transform& space = GetTransform();
    return Slice(Plane::FromPoints(space.InverseTransformPoint(a), space.InverseTransformPoint(b),
                                   space.InverseTransformPoint(c)));
}

Transform* Sliceable::Slice(const Plane& localPlane) {
    const SlicedMeshData halves = Slicer::Shared().Slice(_meshBuilder, localPlane, capSubMeshIndex, UVType::Circular);
    // A cut can be reported although one half has no triangles. Both are checked before anything
    // is cloned, so a refused cut leaves the scene as it was.
    if (halves.result != CutResult::Cutted || !HasTriangles(*halves.positiveMeshBuilder) ||
        !HasTriangles(*halves.negativeMeshBuilder)) {
        _meshBuilder = BuilderOf(Renderer().mesh.Get());  // The slicer left its new vertices behind.
        return nullptr;
    }
    Transform& transform = GetTransform();
    SceneObject& copy = Instantiate(GetSceneObject(), {.parent = transform.Parent(), .pose = transform.GetPose()});
    Sliceable& other = *copy.GetComponent<Sliceable>();
    // Both halves live in the shared slicer, so each is copied out by ChangeMesh before another
    // slice can overwrite it.
    other.ChangeMesh(*halves.negativeMeshBuilder);
    ChangeMesh(*halves.positiveMeshBuilder);
    if (innerMaterialRes) {
        UpdateMaterial(other.Renderer());
        UpdateMaterial(Renderer());
    }
    return &copy.GetTransform();
}

void Sliceable::UpdateMaterial(MeshRenderer& renderer) const {
    // Slots up to the cap's must exist before it is set. With one material and a cap index of 3,
    // the list grows to four: slots 1 and 2 repeat the first material and slot 3 then takes the
    // inner one. An empty list is padded with nulls.
    if (std::ssize(renderer.materials) <= capSubMeshIndex)
        renderer.materials.resize(capSubMeshIndex + 1,
                                  renderer.materials.empty() ? nullptr : renderer.materials.back());
    renderer.SetSharedMaterial(innerMaterialRes, capSubMeshIndex);
}

// Simplifying works on the caller's builder in place and comes first, so the stored builder, the
// mesh and the collider all get the same shape. The collider is set last because it needs the
// rebuilt mesh.
void Sliceable::ChangeMesh(MeshBuilder& builder) {
    if (simplify) Simplifier::Shared().Simplify(builder, maxCurvatureChange);
    _meshBuilder.FillValues(builder);
    Mesh& mesh = Renderer().GetOwnMesh();
    _meshBuilder.BuildMesh(mesh);
    if (MeshCollider* collider = Collider()) collider->SetMesh(&mesh);
}

// Objects without a Sliceable are remembered too, with a null one, so the component lookup runs
// once per object. A Sliceable added to a known object later is therefore not found. An entry
// whose object has gone is replaced, not reused.
Sliceable* SlicerObject::Find(const Collider& collider) {
    const SceneObject& object = collider.GetSceneObject();
    auto known = _sliceableCache.find(&object);
    if (known == _sliceableCache.end() || !known->second.object) {
        known =
            _sliceableCache
                .insert_or_assign(&object, Known{const_cast<SceneObject*>(&object), object.GetComponent<Sliceable>()})
                .first;
    }
    return known->second.sliceable.Get();
}

void SlicerObject::OnTriggerEnter(Collider& other) {
    Sliceable* sliceable = Find(other);
    if (!sliceable || !slicerColl) return;
    // The entry point is estimated from bounding boxes in two steps: the spot on the blade's box
    // nearest the object's position, then the spot on the object's box nearest to that. It need
    // not lie on the mesh itself.
    const Vector3 near = slicerColl->GetBounds().ClosestPoint(sliceable->GetTransform().Position());
    _sliceableEntryPointCache[&other.GetSceneObject()] = other.GetBounds().ClosestPoint(near);
}

void SlicerObject::OnTriggerExit(Collider& other) {
    Sliceable* sliceable = Find(other);
    const auto entry = _sliceableEntryPointCache.find(&other.GetSceneObject());
    if (!sliceable || entry == _sliceableEntryPointCache.end()) return;
    const Vector3 entryPoint = entry->second;
    // Erased before the cut, so one entry leads to at most one cut, and a pass without a main
    // camera is forgotten too.
    _sliceableEntryPointCache.erase(entry);
    const Vector3 exitPoint = other.GetBounds().ClosestPoint(GetTransform().Position());
    // With the eye as the third point, the plane is seen edge-on, so the cut runs along the line
    // between entry and exit on the screen.
    if (const Camera* eye = Camera::Main()) sliceable->Slice(entryPoint, exitPoint, eye->GetTransform().Position());
}

MeshBuilder MeshRecord::GetMeshBuilder() const {
    return BuilderOf(mesh.Get());
}

void SliceRecorder::OnCreate() {
    if (auto* sliceable = GetComponent<Sliceable>()) sliceable->SetSliceRecorder(this);
}

void SliceRecorder::PrepareMesh() {
    auto* sliceable = GetComponent<Sliceable>();
    if (!sliceable || !record) return;
    // A local copy, because ChangeMesh may simplify the builder it is given; the record's mesh
    // stays as recorded.
    MeshBuilder builder = record->GetMeshBuilder();
    sliceable->ChangeMesh(builder);
}

void SliceRecorder::SliceFromRecord() {
    PrepareMesh();
}

void Cut2PiecesTester::OnCreate() {
    auto& box = GetSceneObject().AddComponent<BoxCollider>();
    box.SetCenter(kZero);
    // Thin along local Y, the axis that OnPhysicsStep takes as the cut's normal. At unit scale the
    // trigger reaches 0.0375 to either side of the cutting plane.
    box.SetSize({10, 0.075f, 10});
    box.SetTrigger(true);
}

void Cut2PiecesTester::OnTriggerStay(Collider& other) {
    // When several colliders overlap the box, the last one that yields cut data decides what is
    // cut.
    SlashWeapon::CutData data;
    if (!SlashWeapon::CutData::TryCreateCutData(other, data)) return;
    _character = data.chr;
    _cutter = data.cutter;
    targetPiece = data.piece;
}

void Cut2PiecesTester::OnPhysicsStep() {
    // The request is cleared before the targets are checked, so a cut asked for with nothing in
    // the box is dropped and does not wait for a later piece.
    if (!std::exchange(cut, false) || !_character || !_cutter || !targetPiece) return;
    _cutter->SwitchToCutMode(this, /*showBones=*/false);
    const Vector3 up = GetTransform().Up();
    Rigidbody& piece = *targetPiece;
    const Vector3 localUp = piece.GetTransform().InverseTransformDirection(up);
    // The backup plane is built in the piece's own space, through its centre of mass and parallel
    // to the main cut, whereas the main plane is in world space.
    const Plane backup = Plane::FromNormalAndPoint(localUp, piece.CenterOfMass());
    _lastCut = _cutter->Cut2Pieces(Plane::FromNormalAndPoint(up, GetTransform().Position()), piece, backup);
}

Rigidbody* Cut2PiecesTester::LastCut() const {
    return _lastCut.Get();
}

bool PlaneVisualizer::IsTestPointOnPositiveSide() const {
    return testPoint && GetPlane().GetSide(testPoint->Position());
}

}  // namespace Varkel::Kolvark

namespace Varkel::MeshSlicerAndSimplifier::Demo {

VARKEL_FIELDS(Controls, trailRendererRes, cutter, cutterPlaneDistance);

void Controls::OnCreate() {
    _canvas = GetComponentInParent<Canvas>();
    const Camera* camera = _canvas ? _canvas->GetCamera() : Camera::Main();
    if (!camera) return;
    const Transform& eye = camera->GetTransform();
    const Vector3 forward = eye.Forward();
    const float canvasDistance = _canvas ? _canvas->planeDistance : 1;
    // Both planes face the camera and are fixed here, so they do not follow a camera that moves
    // later. With the eye at the origin looking along +Z and a distance of 10, the cutter's plane
    // is z = 10 with normal (0, 0, -1).
    _trailEffectPlane = Plane::FromNormalAndPoint(-forward, eye.Position() + forward * canvasDistance);
    _cutterPlane = Plane::FromNormalAndPoint(-forward, eye.Position() + forward * cutterPlaneDistance);
    if (cutter) cutter->GetSceneObject().SetActive(false);
}

std::optional<Vector3> Controls::PointOn(const Plane& plane, Vector2 screenPoint) const {
    const Camera* camera = _canvas ? _canvas->GetCamera() : Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = plane.Raycast(ray);
    if (!distance) return std::nullopt;
    return ray.origin + ray.direction * *distance;
}

void Controls::OnPointerDown(PointerEvent& event) {
    event.useDragThreshold = false;
    if (trailRendererRes) {
        const Vector3 point = PointOn(_trailEffectPlane, event.position).value_or(kZero);
        // Created at the pressed point, so that the trail does not start with a streak from
        // somewhere else.
        _trailRenderer = &Instantiate(*trailRendererRes, Placement{.pose = Pose{point, kIdentity}});
    }
    if (cutter) cutter->GetSceneObject().SetActive(true);
    Follow(event.position);
}

void Controls::OnDrag(PointerEvent& event) {
    Follow(event.position);
}

void Controls::OnPointerUp(PointerEvent& /*event*/) {
    // The trail goes by itself once it has faded.
    if (_trailRenderer) std::exchange(_trailRenderer, nullptr)->autodestruct = true;
    if (cutter) cutter->GetSceneObject().SetActive(false);
}

// The same screen point is projected onto each plane separately. When a ray misses its plane, that
// object keeps its last position.
void Controls::Follow(Vector2 screenPoint) {
    if (_trailRenderer) {
        if (const auto point = PointOn(_trailEffectPlane, screenPoint))
            _trailRenderer->GetTransform().SetPosition(*point);
    }
    if (cutter) {
        if (const auto point = PointOn(_cutterPlane, screenPoint)) {
            // A kinematic blade moves by its body, so that it sweeps through what lies between.
            if (auto* body = cutter->GetComponent<Rigidbody>()) {
                body->MovePosition(*point);
            } else {
                cutter->SetPosition(*point);
            }
        }
    }
}

}  // namespace Varkel::MeshSlicerAndSimplifier::Demo
