/*
 * Holds each transform's local values as the source of truth and derives its world matrix,
 * rotation and mirroring from them on demand. A write ends in `OnFieldsChanged`, which raises the
 * versions and marks the subtree stale; the next world read calls `Recompute`, which first
 * refreshes the ancestors. World setters convert to local values through the parent and then use
 * the local setters. Changes of parent go through `Unlink` and `Link`, which keep the parent's
 * child list or the scene's root list in step with `_parent`.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <array>

#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace Varkel {
namespace {

/// Deeper hierarchies are rare.
constexpr size_t kShallowDepth = 16;

/// An axis scaled to nothing maps everything onto its origin.
Vector3 Unscale(Vector3 vector, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    return vector;
}

/// A child's rotation as seen through its parent's mirrored axes. It is its own inverse.
Quaternion Mirror(Quaternion rotation, Vector3 sign) {
    // With only x mirrored, the y and z parts change sign: a turn of 30 degrees about y becomes
    // one of -30, while a turn about x stays.
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

}  // namespace

VARKEL_FIELDS(Transform, _localPosition, _localRotation, _localScale);

void Transform::SetLocalPosition(Vector3 position) {
    if (IsDestroyed()) return;
    _localPosition = position;
    OnFieldsChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (IsDestroyed()) return;
    // Normalizing here keeps rounding from building up over repeated calls of `Rotate`.
    _localRotation = Normalize(rotation);
    OnFieldsChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (IsDestroyed()) return;
    _localScale = scale;
    OnFieldsChanged();
}

void Transform::SetLocalPose(const Pose& pose) {
    SetLocalPosition(pose.position);
    SetLocalRotation(pose.rotation);
}

Vector3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    const Matrix4& matrix = LocalToWorld();
    // Projecting each matrix column on its rotated axis keeps the sign a plain length would lose:
    // a child scaled -1 in x under an unrotated parent scaled 2 gives -2.
    return {Dot(Vector3(matrix[0]), Right()), Dot(Vector3(matrix[1]), Up()), Dot(Vector3(matrix[2]), Forward())};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // Solves the formula in `Recompute` for the local rotation. `_mirroring` is cached, hence
    // `Refreshed` before it is read.
    SetLocalRotation(_parent ? Mirror(Inverse(_parent->Rotation()) * rotation, _parent->Refreshed()._mirroring)
                             : rotation);
}

void Transform::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(Quaternion rotation, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) return SetLocalRotation(_localRotation * rotation);
    SetRotation(rotation * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // Both position and rotation are read before `SetPose` writes. Half a turn about y through the
    // origin takes (1, 0, 0) to (-1, 0, 0) and turns the object with it.
    SetPose({point + turn * (Position() - point), turn * Rotation()});
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = Normalize(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    // From the root down, one level at a time, as a product of the matrices would not repeat exactly.
    std::array<const Transform*, kShallowDepth> shallow;
    // Takes memory only from the seventeenth level on. With 18 levels, `deep` holds numbers 16 and
    // 17, the last being the root.
    std::vector<const Transform*> deep;
    size_t depth = 0;
    for (const Transform* level = this; level; level = level->_parent, ++depth) {
        if (depth < shallow.size()) {
            shallow[depth] = level;
        } else {
            deep.push_back(level);
        }
    }
    for (size_t i = depth; i-- > 0;) {
        const Transform& level = i < shallow.size() ? *shallow[i] : *deep[i - shallow.size()];
        // A level scales first and turns second, so the way back undoes the turn before the scale.
        vector = Inverse(level._localRotation) * vector;
        if (level._localScale != kOne) vector = Unscale(vector, level._localScale);
    }
    return vector;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent && parent->GetSceneObject().IsDying()) parent = nullptr;
    if (parent == _parent || GetSceneObject().IsDying()) return;
    // Both refusals come before the first change, so a throw leaves the hierarchy as it was.
    if (parent && parent->IsChildOf(*this)) throw ArgumentError("An object cannot be put inside itself.");
    if (parent && parent->GetSceneObject().IsTemplate() != GetSceneObject().IsTemplate()) {
        throw ArgumentError("Objects cannot move between a template and the scene.");
    }

    // Pose and scale depend on the old parent, so they must be read before `Unlink`.
    const Pose pose = GetPose();
    const Vector3 scale = LossyScale();
    Unlink();
    Link(parent);
    if (keep == Keep::World) {
        SetPose(pose);
        // At a local scale of one, `LossyScale` shows what the new ancestors contribute. To keep a
        // world scale of 6 under a parent scaled 2, it reads 2 and the local scale becomes 3. The
        // rotation must be in place by then, as the measuring uses its axes.
        SetLocalScale(kOne);
        SetLocalScale(Unscale(scale, LossyScale()));
    }

    // The list is complete before the first hook runs, so hooks that change the tree do not
    // disturb the walk. Activity follows last, when everyone has heard of the new parent.
    for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) {
        component->Notify(&Component::OnParentChanged);
    }
    GetSceneObject().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw IndexOutOfRangeError("Transform child out of bounds");
    return *_children[index];
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>* siblings = Siblings();
    // A template's root is in no list and reports 0.
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* siblings = Siblings();
    if (!siblings) return;
    // Removed first, so the index counts among the others: moving A to 1 in A, B, C gives B, A, C.
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(*siblings)), this);
}

Transform* Transform::Find(std::string_view path) const {
    const bool anyDepth = path.starts_with("**/");
    if (anyDepth) path.remove_prefix(3);
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    Transform* next = nullptr;
    if (anyDepth) {
        next = FindDescendant(name);
    } else if (name.empty() || name == ".") {
        next = const_cast<Transform*>(this);
    } else if (name == "..") {
        next = _parent;
    } else {
        const auto child = std::ranges::find(
            _children, name, [](Transform * t) -> auto& { return t->GetSceneObject().Name(); });
        if (child != _children.end()) next = *child;
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

Transform* Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : _children) {
        if (child->GetSceneObject().Name() == name) return child;
        if (Transform* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Transform::OnFieldsChanged() {
    ++_localVersion;
    // The hook isn't told which field was written, so comparing spares the walk through the
    // descendants when only position or rotation changed.
    if (_localScale != _versionedScale) ScaleChanged();
    MarkStale();
}

void Transform::ScaleChanged() {
    ++_scaleVersion;
    _versionedScale = _localScale;
    const auto even = [](Vector3 scale) { return scale.x == scale.y && scale.y == scale.z; };
    // Reads the parent's flag, so parents must be done before children. Under an even root, a node
    // scaled (2, 1, 1) still has the flag itself, but its children lose it.
    _evenAbove = !_parent || (_parent->_evenAbove && even(_parent->_localScale));
    for (Transform* child : _children) child->ScaleChanged();
}

void Transform::Recompute() const {
    _localToWorld = Trs(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _mirroring = {Sign(_localScale.x), Sign(_localScale.y), Sign(_localScale.z)};
    if (_parent) {
        // This call must come first: it refreshes the parent, whose cached rotation and mirroring
        // are read directly below.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _rotation = _parent->_rotation * Mirror(_localRotation, _parent->_mirroring);
        _mirroring *= _parent->_mirroring;
    }
    // Counts recomputations, so several writes between two reads raise it once.
    ++_worldVersion;
    _isStale = false;
}

void Transform::MarkStale() {
    // Already stale means the whole subtree is stale, so repeated writes without a read stop here.
    if (std::exchange(_isStale, true)) return;
    for (Transform* child : _children) child->MarkStale();
}

std::vector<Transform*>* Transform::Siblings() const {
    if (_parent) return &_parent->_children;
    return _isSceneRoot ? &Engine::Get<Scene>()._roots : nullptr;
}

void Transform::Link(Transform* parent) {
    _parent = parent;
    // Must be set before `Siblings`, which picks the list by it.
    _isSceneRoot = !parent && !GetSceneObject().IsTemplate();
    if (std::vector<Transform*>* siblings = Siblings()) siblings->push_back(this);
    // The inherited scale may differ though the local one does not, which `OnFieldsChanged` alone
    // would miss.
    ScaleChanged();
    OnFieldsChanged();
}

void Transform::Unlink() {
    // The list must be found while `_parent` and `_isSceneRoot` still describe the old place.
    if (std::vector<Transform*>* siblings = Siblings()) std::erase(*siblings, this);
    _parent = nullptr;
    _isSceneRoot = false;
}

void Transform::LeaveHierarchy() {
    // A child is still here only when its own destruction set off this one.
    for (Transform* child : std::vector(_children)) child->LeaveHierarchy();

    // World values become the local ones, so a child at 2 under a plain parent at 10 stays at 12.
    // The fields are written directly because the setters ignore destroyed transforms, and the
    // cache stays valid for `LossyScale` until `MarkStale` below.
    const Pose pose = GetPose();
    _localScale = LossyScale();
    _localPosition = pose.position;
    _localRotation = pose.rotation;
    Unlink();
    ScaleChanged();
    MarkStale();
}

// Destroying just the transform takes its object along; the check for a dying object keeps the two
// from setting each other off again.
void Transform::Dispose() {
    // An object cannot be without its transform.
    if (!GetSceneObject().IsDying()) GetSceneObject().DestroyImmediate();
    Component::Dispose();
}

}  // namespace Varkel
