#pragma once

#include <map>
#include <memory>
#include <utility>

#include "core/geometry/mesh_builder.h"
#include "platform/assets/asset.h"
#include "platform/math/geometry.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {
class BoxCollider;
class Canvas;
class Collider;
class Material;
class Mesh;
class MeshCollider;
class MeshRenderer;
class Rigidbody;
class TrailRenderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

class CharacterCutter;
class HoldableCharacter;
class SliceRecorder;

// The slicer's bench: ordinary mesh objects that a blade cuts in two, and records and testers for the slicer's and the
// character cutter's tests. None of it is part of a level.

/// A mesh object that can be cut in two. It keeps the positive side; a copy of it under the same parent takes the rest.
class Sliceable : public Behaviour {
    VARKEL_TYPE(Sliceable, Behaviour);

public:
    /// For the cut faces.
    Ref<Material> innerMaterialRes;
    /// The sub-mesh that the caps go to.
    int capSubMeshIndex = 1;
    bool simplify = false;
    float maxCurvatureChange = 0.01f;

    SliceRecorder* GetSliceRecorder() const { return _sliceRecorder.Get(); }
    void SetSliceRecorder(SliceRecorder* recorder) { _sliceRecorder = recorder; }

    /// The copy that took the negative side, or null when the plane does not cut through.
    Transform* Slice(Vector3 worldNormal, Vector3 worldPoint);
    Transform* Slice(Vector3 a, Vector3 b, Vector3 c);
    Transform* Slice(const Plane& localPlane);
    /// Becomes the shape in `builder`, simplified first if it is to be.
    void ChangeMesh(MeshBuilder& builder);

    MeshRenderer& Renderer();
    /// Null when it has none.
    MeshCollider* Collider();
    const MeshBuilder& Shape() const { return _meshBuilder; }

private:
    void OnCreate() override;
    void UpdateMaterial(MeshRenderer& renderer) const;

    Ref<MeshRenderer> _meshRenderer;
    Ref<MeshCollider> _meshCollider;
    Ref<SliceRecorder> _sliceRecorder;
    MeshBuilder _meshBuilder;
};

/// The blade of the bench: whatever sliceable it passes through is cut along the plane of its way in, its way out and
/// the eye.
class SlicerObject : public Behaviour {
    VARKEL_TYPE(SlicerObject, Behaviour);

public:
    Ref<Collider> slicerColl;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Sliceable* Find(const Collider& collider);

    struct Known {
        Ref<SceneObject> object;
        Ref<Sliceable> sliceable;
    };
    /// Kept with their objects, so that one that has gone is not taken for a new one in its place.
    std::map<const SceneObject*, Known> _sliceableCache;
    std::map<const SceneObject*, Vector3> _sliceableEntryPointCache;
};

/// A mesh kept for a test.
class MeshRecord : public Asset {
    VARKEL_TYPE(MeshRecord, Asset);

public:
    Ref<Mesh> mesh;

    /// A new builder filled from `mesh`.
    MeshBuilder GetMeshBuilder() const;
};

/// A mesh and a plane that cut it, kept for the slicer's tests.
class SliceRecord : public MeshRecord {
    VARKEL_TYPE(SliceRecord, MeshRecord);

public:
    /// Where records are kept; tests write their own scratch files under "test", so records stay apart from it.
    static constexpr const char* kSaveFolder = "assets/samples/slicing/records";

    float planeDistance = 0;
    Vector3 planeNormal = kUp;

    Plane GetPlane() const { return {planeNormal, planeDistance}; }
};

/// A mesh and the distance at which the simplifier is to merge, kept for its tests.
class SimplificationRecord : public MeshRecord {
    VARKEL_TYPE(SimplificationRecord, MeshRecord);

public:
    static constexpr const char* kSaveFolder = "assets/samples/slicing/simplification-records";

    float minDistance = 0;
};

/// Puts a recorded mesh on the sliceable beside it.
class SliceRecorder : public Behaviour {
    VARKEL_TYPE(SliceRecorder, Behaviour);

public:
    /// Half the size of the drawn plane.
    static constexpr float PlaneDistance = 5;

    Ref<SliceRecord> record;

    void PrepareMesh();
    void SliceFromRecord();

private:
    void OnCreate() override;
};

/// Cuts the character part that lies across its thin box in two, on the physics step after `cut` is set.
class Cut2PiecesTester : public Behaviour {
    VARKEL_TYPE(Cut2PiecesTester, Behaviour);

public:
    Ref<Rigidbody> targetPiece;
    bool cut = false;

    /// The part cut off, after a cut.
    Rigidbody* LastCut() const;

private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
    void OnPhysicsStep() override;

    Ref<HoldableCharacter> _character;
    Ref<CharacterCutter> _cutter;
    Ref<Rigidbody> _lastCut;
};

/// A plane and a point, for looking at which side the point lies on. The drawing is the editor's.
class PlaneVisualizer : public Behaviour {
    VARKEL_TYPE(PlaneVisualizer, Behaviour);

public:
    Ref<Transform> testPoint;
    Vector3 planeNormal = kUp;
    float planeDistance = 5;

    Plane GetPlane() const { return {Normalize(planeNormal), planeDistance}; }
    bool IsTestPointOnPositiveSide() const;
};

}  // namespace Varkel::Kolvark

namespace Varkel::MeshSlicerAndSimplifier::Demo {

/// The bench's input, on a screen canvas with a world camera: a press draws a trail on the screen and brings the blade
/// into the world at the same place; it follows the drag and goes when the press ends.
class Controls : public Behaviour, public IPointerPressHandler, public IDragHandler {
    VARKEL_TYPE(Controls, Behaviour);

public:
    Ref<TrailRenderer> trailRendererRes;
    Ref<Transform> cutter;
    float cutterPlaneDistance = 10;

private:
    void OnCreate() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    /// Where the pointer's ray meets `plane`.
    std::optional<Vector3> PointOn(const Plane& plane, Vector2 screenPoint) const;
    void Follow(Vector2 screenPoint);

    Ref<TrailRenderer> _trailRenderer;
    Ref<Canvas> _canvas;
    Plane _trailEffectPlane;
    Plane _cutterPlane;
};

}  // namespace Varkel::MeshSlicerAndSimplifier::Demo
