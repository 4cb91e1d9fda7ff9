#pragma once

#include <climits>

#include "core/containers/exposed_list.h"
#include "core/loading/side_2d_camera_data.h"
#include "kits/camera/a_camera_controller.h"
#include "platform/render/camera.h"
#include "visuals/camera/camera_motion.h"

namespace Varkel {

class Character2D;
class CircleCollider2D;
class Rigidbody2D;

/// What a modifier is told about the frame being framed. Positions are in the rig's abstract space.
struct Side2DCameraUpdateArgs {
    Vector3 cameraPos = kZero;
    /// Its corner is the target's position, its size the target's size.
    Rect target;
    /// Half the width and half the height of the view at the plane of play.
    Vector2 extends{0, 0};
};

/// What modifiers may change before the rig moves.
struct Side2DCameraUpdateData {
    /// The position the rig approaches.
    Vector3 newPos = kZero;
    Vector3 followForce = kZero;
    /// The camera's place and Euler angles under the rig.
    Vector3 effectOffset = kZero;
    Vector3 effectEulerRotation = kZero;
};

/// Bends the rig's framing: a zone's bounds, a shake. Modifiers are objects, and one that is gone drops out.
class Side2DCameraModifier {
public:
    virtual void UpdatePosition(const Side2DCameraUpdateArgs& args, Side2DCameraUpdateData& data) = 0;

protected:
    ~Side2DCameraModifier() = default;
};

/// The rig of a side-view level: it frames one target from in front of the plane z = 0 under the framing record of the
/// highest priority, holds the target in a dead zone that leads its motion, holds its height through small jumps and
/// follows with the shared approach on unscaled time. Its camera must be a child of it; keep the rig off z = 0, since
/// the framing is measured from where it stands.
///
/// It also moves a small solid 2D body, the camera trigger, with the target, so that camera zones notice it. It works
/// only while a record is selected.
class Side2DCamera : public ACameraController, public CameraMotion {
    VARKEL_TYPE(Side2DCamera, ACameraController);

public:
    using Modifier = Side2DCameraModifier;
    using UpdateArgs = Side2DCameraUpdateArgs;
    using UpdateData = Side2DCameraUpdateData;

    /// Elements kept with a priority. The first of the greatest priority is selected; a tie keeps the earlier one.
    template <class T>
    class PriorityList {
    public:
        struct Pair {
            int priority = 0;
            T element{};
        };

        /// Moves an element that is in the list already.
        void Add(T element, int priority) {
            Remove(element);
            _elements.Add({priority, std::move(element)});
            const int selectedPriority = _selected < 0 ? INT_MIN : _elements.array[_selected].priority;
            if (priority > selectedPriority) _selected = _elements.Count() - 1;
        }
        bool Remove(const T& element) {
            const int index = IndexOf(element);
            if (index >= 0) RemoveAt(index);
            return index >= 0;
        }
        void RemoveAt(int index) {
            _elements.RemoveFast(index);
            _selected = -1;
            for (int i = 0; i < _elements.Count(); ++i) {
                if (_selected < 0 || _elements.array[i].priority > _elements.array[_selected].priority) _selected = i;
            }
        }
        int IndexOf(const T& element) const {
            for (int i = 0; i < _elements.Count(); ++i) {
                if (_elements.array[i].element == element) return i;
            }
            return -1;
        }
        void Clear() {
            _elements.Clear();
            _selected = -1;
        }
        int Count() const { return _elements.Count(); }
        /// None when the list is empty.
        T Selected() const { return _selected < 0 ? T{} : _elements.array[_selected].element; }
        const Pair* SelectedPair() const { return _selected < 0 ? nullptr : &_elements.array[_selected]; }

    private:
        ExposedList<Pair> _elements;
        int _selected = -1;
    };

    /// A set of modifiers in the order they were added.
    class ModifierList {
    public:
        /// False when it holds that modifier already.
        bool Add(Modifier& modifier);
        bool Remove(Modifier& modifier);
        bool Contains(Modifier& modifier) const;
        /// The members that are still there. The list is overwritten by the next call.
        const ExposedList<Modifier*>& GetValues();

    private:
        std::vector<Ref<Modifier>> _values;
        ExposedList<Modifier*> _temp;
    };

    /// What the rig frames: a transform, a platformer character, or a point.
    struct CameraTarget {
        Vector2 size{0, 0};
        Ref<Transform> _tr;
        Ref<Character2D> _chr;
        Vector3 _position = kZero;

        /// Where the target is, or was last seen.
        Vector3 Position();
        void SetPosition(Vector3 position);
        Transform* Target() const { return _tr.Get(); }
        void SetTarget(Transform* transform);
        Character2D* Character() const;
        void SetCharacter(Character2D* character);
        /// Only a character stands on the ground.
        bool OnGround() const;

    private:
        Vector3 CharacterCenter() const;
    };

    /// The kinematic body that carries the camera trigger.
    struct CameraTrigger {
        Ref<Rigidbody2D> _body;
        Ref<CircleCollider2D> _collider;
    };

    /// Keeps the tangent of the camera's field of view until the field of view changes.
    struct FrameCalculator {
        float _lastFOV = 0;
        float _tanFOV = 0;

        /// The view of a camera standing at `position`, at the plane `z`.
        Bounds Frame(const Camera& camera, Vector3 position, float z);
    };

    TransparencySortMode transparencySortMode = TransparencySortMode::Orthographic;
    /// 0 keeps the width in view whatever the screen's shape, 1 the height.
    float matchWidthHeight = 1;

    /// The selected record, or none. Setting one puts it in place of all others.
    std::shared_ptr<Side2DCameraData> Data() const { return _datalist.Selected(); }
    void SetData(std::shared_ptr<Side2DCameraData> data);
    /// Adds the record, or moves it to `priority`.
    void AddData(std::shared_ptr<Side2DCameraData> data, int priority);
    void RemoveData(const std::shared_ptr<Side2DCameraData>& data);
    void UpdateEnabled();

    Transform* Target() const { return _target.Target(); }
    void SetTarget(Transform* target) { _target.SetTarget(target); }
    Character2D* TargetCharacter() const { return _target.Character(); }
    void SetTargetCharacter(Character2D* character) { _target.SetCharacter(character); }
    Vector3 TargetPosition() { return _target.Position(); }
    void SetTargetPosition(Vector3 position) { _target.SetPosition(position); }
    Vector2 TargetSize() const { return _target.size; }
    void SetTargetSize(Vector2 size) { _target.size = size; }

    /// The rig's own modifiers, besides those of the record in force.
    ModifierList& Modifiers() { return _modifiers; }

    /// Makes the camera trigger if there is none, and puts it on `layer`.
    void EnsureTrigger(int layer);
    /// Null before the first `EnsureTrigger`.
    Rigidbody2D* TriggerBody() const;
    /// Stands at the framed place at once.
    void GoTargetImmediate();

    /// The view at the plane of play, or at `z`: from the rig, or from the camera with its effect offset.
    Bounds CurrentFrame() { return GetCurrentFrame(0); }
    Bounds GetCurrentFrame(float z);
    Bounds CurrentAbsoluteFrame() { return GetCurrentAbsoluteFrame(0); }
    Bounds GetCurrentAbsoluteFrame(float z);

    /// Only z differs between the spaces: it is scaled by `matchWidthHeight`'s blend of the screen's sides.
    Vector3 Real2Abstract(Vector3 position) const;
    Vector3 Abstract2Real(Vector3 position) const;
    float Real2Abstract(float distance, Vector2 screenSize) const;
    float Abstract2Real(float distance, Vector2 screenSize) const;

    /// The framed position without smoothing, in abstract space.
    Vector3 StrictPosition() const { return _strictPosition; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    /// Where the rig should stand to frame `p`, and half the view's size there.
    Vector3 GetTargetCameraPos(const Side2DCameraData& d, Vector3 p, float rate, bool onGround, Vector2& extends);
    void ApplyOffsetLimits(const Side2DCameraData& d, bool onGround, float rate, Vector2& r);
    Camera& GetCamera() const;

    Ref<Transform> _tr;
    CameraTarget _target;
    Vector3 _lastTargetPosition = kZero;
    FrameCalculator _frameCalculator;
    Vector3 _strictPosition = kZero;
    CameraTrigger _trigger;
    PriorityList<std::shared_ptr<Side2DCameraData>> _datalist;
    bool _seperatedFromGround = false;
    Vector3 _prevCameraPos = kZero;
    ModifierList _modifiers;
};

}  // namespace Varkel
