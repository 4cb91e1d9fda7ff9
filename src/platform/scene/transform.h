#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Varkel {

/// What stays the same when a transform gets another parent.
enum class Keep { World, Local };

/// Whose axes a movement is given in.
enum class Space { Self, World };

/// The place of a scene object in the hierarchy and in the world. Once destroyed it keeps its last pose.
class Transform final : public Component {
    VARKEL_TYPE(Transform, Component);

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return Varkel::EulerAngles(_localRotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(const Pose& pose);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return Refreshed()._rotation; }
    Vector3 EulerAngles() const { return Varkel::EulerAngles(Rotation()); }
    Pose GetPose() const { return {Position(), Rotation()}; }
    /// The scale along the world-rotated axes, signs included; exact unless a parent skews it.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(const Pose& pose);

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    /// A zero direction gives the identity rotation.
    void SetRight(Vector3 direction) { SetRotation(FromToRotation(kRight, direction)); }
    void SetUp(Vector3 direction) { SetRotation(FromToRotation(kUp, direction)); }
    void SetForward(Vector3 direction) { SetRotation(LookRotation(direction)); }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Quaternion rotation, Space space = Space::Self);
    /// Swings about a world axis through a world point.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    /// Does nothing when already standing at `point`.
    void LookAt(Vector3 point, Vector3 up = kUp);

    const Matrix4& LocalToWorld() const { return Refreshed()._localToWorld; }
    Matrix4 WorldToLocal() const { return Inverse(LocalToWorld()); }
    Matrix4 LocalToParent() const { return Trs(_localPosition, _localRotation, _localScale); }
    /// Local to world and back. Points are scaled, turned and moved; vectors scaled and turned; directions only turned.
    Vector3 TransformPoint(Vector3 point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vector3 TransformVector(Vector3 vector) const { return MultiplyVector(LocalToWorld(), vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Inverse(Rotation()) * direction; }

    /// Changes whenever this transform or an ancestor has been written, so that a system can tell without comparing.
    uint32_t WorldVersion() const { return Refreshed()._worldVersion; }
    /// Changes whenever this transform itself has been written or re-parented.
    uint32_t LocalVersion() const { return _localVersion; }
    /// Changes whenever the scale of this transform or of an ancestor changes, or either gets another parent.
    uint32_t ScaleVersion() const { return _scaleVersion; }
    /// Whether every ancestor scales alike along its three axes, so that turning leaves `LossyScale` as it is.
    bool HasEvenlyScaledAncestors() const { return _evenAbove; }

    Transform* Parent() const { return _parent; }
    Transform& Root() { return _parent ? _parent->Root() : *this; }
    /// Null, or a destroyed parent, makes it a root. Throws for a parent that is its own descendant.
    void SetParent(Transform* parent, Keep keep = Keep::World);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// The live list: walk a copy if the walk re-parents or immediately destroys children.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Follows a path such as "Arm/Hand", "../Lid" or "**/Head" (a descendant at any depth). Null when it leads
    /// nowhere.
    Transform* Find(std::string_view path) const;
    /// The first descendant of that name, in pre-order, or null.
    Transform* FindDescendant(std::string_view name) const;

    void OnFieldsChanged() override;

private:
    friend class SceneBuilder;
    friend class SceneObject;

    const Transform& Refreshed() const {
        if (_isStale) Recompute();
        return *this;
    }

    void Recompute() const;
    void MarkStale();
    /// Tells this transform and its descendants that their scale may differ.
    void ScaleChanged();
    std::vector<Transform*>* Siblings() const;
    void Link(Transform* parent);
    void Unlink();
    void LeaveHierarchy();
    void Dispose() override;

    Vector3 _localPosition = kZero;
    Quaternion _localRotation = kIdentity;
    Vector3 _localScale = kOne;
    uint32_t _localVersion = 0;
    Vector3 _versionedScale = kOne;  ///< The local scale when `_scaleVersion` last changed.
    bool _evenAbove = true;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    bool _isSceneRoot = false;

    // A stale transform has only stale descendants.
    mutable bool _isStale = true;
    mutable uint32_t _worldVersion = 0;
    uint32_t _scaleVersion = 0;  ///< Beside the world version: the bodies read the two together in each step.
    mutable Quaternion _rotation = kIdentity;
    mutable Vector3 _mirroring = kOne;  // The product of the signs of the scales from the root down.
    mutable Matrix4 _localToWorld;
};

}  // namespace Varkel
