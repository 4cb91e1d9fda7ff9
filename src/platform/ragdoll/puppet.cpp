/*
 * Matches jointed bodies to the bones of an animated rig by name, then keeps the two chasing each
 * other. `Draw` records the animated bones relative to the target root before it moves them onto
 * the bodies, and `Undraw` gives them their animated values back. `Drive` rebuilds world targets
 * from those records and the root's current pose, and turns them into pins and joint drives. So
 * `Undraw` has to come between one `Draw` and the next, or the bodies' own pose would be read as
 * animation. Whatever makes the bodies jump marks the targets stale, so that the jump is not taken
 * for speed.
 */
#include "platform/ragdoll/puppet.h"

#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Varkel {
namespace {

constexpr float kRecoverySeconds = 0.5f;
/// A root that moves takes the drawn bones off their bodies. Beyond this they are put back without waiting for the
/// frame.
constexpr float kRedrawDistance = 0.5f;
/// No body turns more easily than a ball whose radius of gyration is this share of the whole figure's.
constexpr float kMinGyrationShare = 0.3f;

template <class Predicate>
Muscle* FindIn(std::vector<Muscle>& muscles, Predicate matches) {
    const auto found = std::ranges::find_if(muscles, matches);
    return found == muscles.end() ? nullptr : &*found;
}

}  // namespace

/// Gives the enabled puppets their turns in the frame.
class PuppetSystem final : public System {
public:
    std::vector<Puppet*> puppets;

    void Run(Phase phase) override {
        for (Puppet* puppet : puppets) {
            if (!puppet->_targetRoot) continue;
            if (phase == Phase::Drive) puppet->Drive(Time::Delta());
            if (phase == Phase::RigPose) puppet->Undraw();
            if (phase == Phase::RagdollPose) puppet->Draw();
        }
    }
};

VARKEL_FIELDS(Puppet, pinWeight, muscleWeight, muscleSpring, muscleDamper, _targetRoot, _state, _mode, _isFrozen);

void Puppet::SetState(PuppetState state) {
    if (std::exchange(_state, state) == state) return;
    // A revived figure starts without strength: at steps of 0.02 s `Drive` adds 0.04 each time,
    // which makes 25 steps to full.
    _vigour = 0;
    ApplyKinematics();
}

void Puppet::SetMode(PuppetMode mode) {
    _mode = mode;
    ApplyKinematics();
}

void Puppet::SetFrozen(bool frozen) {
    _isFrozen = frozen;
    ApplyKinematics();
}

void Puppet::ApplyKinematics() {
    const bool held = _isFrozen || FollowsExactly();
    // Bodies are touched only when the answer flips. Freezing a living kinematic figure, for
    // example, changes nothing here, since its bodies are held already.
    if (std::exchange(_bodiesAreHeld, held) == held) return;
    for (Muscle& muscle : Muscles()) {
        if (!muscle.body || muscle._isSevered) continue;
        muscle.body->SetKinematic(held || muscle._isKinematic);
        muscle.body->SetStopsAtScenery(!held);
    }
}

Transform& Puppet::TargetRoot() const {
    return *_targetRoot;
}

void Puppet::SetTargetRoot(Transform& root) {
    _targetRoot = root;
}

Animator* Puppet::TargetAnimator() const {
    if (_animator) return _animator.As<Animator>();
    return _targetRoot ? _targetRoot->GetComponentInChildren<Animator>(Inactive::Include) : nullptr;
}

void Puppet::SetTargetAnimator(Animator* animator) {
    _animator = animator;
}

Muscle* Puppet::FindMuscle(const Rigidbody& body) {
    return FindIn(Muscles(), [&](const Muscle& muscle) { return muscle.body == &body; });
}

Muscle* Puppet::FindMuscle(const ConfigurableJoint& joint) {
    return FindIn(Muscles(), [&](const Muscle& muscle) { return muscle.joint == &joint; });
}

Muscle* Puppet::FindMuscle(const Transform& transform) {
    return FindIn(Muscles(), [&](const Muscle& muscle) {
        return muscle._target == &transform || (muscle.body && &muscle.body->GetTransform() == &transform);
    });
}

void Puppet::Teleport(const Pose& pose) {
    // The shift needs the root's old pose, so this comes before the root is moved. With a root
    // going from x = 2 to x = 10 unturned, a body at x = 3 lands at x = 11.
    CarryBodies(pose * Inverse(_targetRoot->GetPose()));
    _targetRoot->SetPose(pose);
    for (const Muscle& muscle : _muscles) {
        if (!muscle.body || muscle._isSevered) continue;
        muscle.body->SetVelocity(kZero);
        muscle.body->SetAngularVelocity(kZero);
    }
}

void Puppet::Sever(int muscleIndex) {
    if (muscleIndex < 0 || muscleIndex >= std::ssize(Muscles()))
        throw ArgumentOutOfRangeError("There is no such muscle.");
    Muscle& cut = _muscles[muscleIndex];
    if (cut.joint) cut.joint->SetEnabled(false);
    for (Muscle& muscle : std::span(_muscles).subspan(muscleIndex)) {
        // The list is depth-first, so a muscle's dependants follow it without a break. With hip 0,
        // thigh 1, calf 2 and an arm 3 on the hip, cutting 1 takes 1 and 2 and stops at 3, whose
        // parent 0 is below 1.
        if (&muscle != &cut && muscle._parentIndex < muscleIndex) break;
        muscle._isSevered = true;
        if (!muscle.body) continue;
        // `ApplyKinematics` skips severed muscles, so a held body has to be released here.
        muscle.SetKinematic(false);
        muscle.body->SetStopsAtScenery(true);
    }
    _needsMeasuring = true;
}

// Setting up

std::vector<Muscle>& Puppet::Muscles() {
    // Collecting happens on the first call that finds a target root. In a template the list stays
    // empty.
    if (!_muscles.empty() || !_targetRoot || GetSceneObject().IsTemplate()) return _muscles;
    Collect(GetTransform(), -1);
    // Parents come first, so a child that was dragged along by its parent is put on its own bone
    // afterwards.
    for (Muscle& muscle : _muscles) muscle.body->GetTransform().SetPose(muscle._target->GetPose());
    for (Muscle& muscle : _muscles) muscle.joint->EnsureRestPose();
    ReadRig();
    return _muscles;
}

void Puppet::Collect(Transform& transform, int parentIndex) {
    auto* body = transform.GetComponent<Rigidbody>();
    auto* joint = transform.GetComponent<ConfigurableJoint>();
    // Without a joint or a bone of its name, a body ends the branch: nothing below it is searched,
    // and its colliders go to no muscle.
    if (body && joint && _targetRoot->FindDescendant(transform.GetSceneObject().Name())) {
        AddMuscle(*body, *joint, parentIndex);
        parentIndex = _muscles.back()._index;
    } else if (body) {
        return;  // Something that the figure carries.
    }
    if (parentIndex >= 0) {
        for (Collider* collider : transform.GetComponents<Collider>())
            _muscles[parentIndex].colliders.push_back(collider);
    }
    for (Transform* child : transform.Children()) Collect(*child, parentIndex);
}

void Puppet::AddMuscle(Rigidbody& body, ConfigurableJoint& joint, int parentIndex) {
    if (parentIndex < 0) {
        joint.SetAllMotions(JointMotion::Free);
    } else if (!joint.ConnectedBody()) {
        joint.SetConnectedBody(_muscles[parentIndex].body.Get());
    }
    body.SetStopsAtScenery(true);

    // Growing may move the whole vector, so a pointer to an earlier muscle would dangle where
    // `parentIndex` stays good.
    Muscle& muscle = _muscles.emplace_back();
    muscle.body = body;
    muscle.joint = joint;
    muscle._target = _targetRoot->FindDescendant(body.GetSceneObject().Name());
    muscle._index = int(_muscles.size()) - 1;
    muscle._parentIndex = parentIndex;
    // A joint that is disabled at the start counts as cut. The parent was added earlier, so its
    // flag is already settled for the child to inherit.
    muscle._isSevered = !joint.Enabled() || (parentIndex >= 0 && _muscles[parentIndex]._isSevered);
}

void Puppet::MeasureLoads() {
    float mass = 0;
    for (Muscle& muscle : _muscles) muscle._load = 0;
    for (const Muscle& muscle : _muscles) {
        if (!muscle.body) continue;
        mass += muscle.body->Mass();
        // Each body counts toward its own load and that of every muscle above it: 2 kg centred 0.5
        // m from a bearer's position add 2 * 0.25 = 0.5.
        for (int above = muscle._index; above >= 0; above = _muscles[above]._parentIndex) {
            Muscle& bearer = _muscles[above];
            if (!bearer.body) break;
            bearer._load += muscle.body->Mass() * SqrLength(muscle.body->WorldCenterOfMass() - bearer.body->Position());
        }
    }
    // The first muscle's load over the mass is the figure's squared radius of gyration. A load of
    // 20 and 80 kg give 0.5 m, and so a floor of 0.15 m.
    const float radius = kMinGyrationShare * std::sqrt(_muscles.front()._load / mass);
    for (Muscle& muscle : _muscles) {
        if (!muscle.body) continue;
        muscle.body->MakeLimb(radius);
        // `Flex` scales its drive by the load, which would otherwise vanish for an end limb
        // centred on its own position.
        muscle._load += muscle.body->Mass() * radius * radius;
    }
}

void Puppet::OnCreate() {
    if (Muscles().empty())
        throw InvalidOperationError("A puppet needs a target root, and muscles named after its bones.");
    ApplyKinematics();
}

void Puppet::OnEnable() {
    if (_muscles.empty()) return;
    Engine::Get<PuppetSystem>().puppets.push_back(this);
    const std::optional<Pose> rootWhenLeft = std::exchange(_rootWhenLeft, std::nullopt);
    if (!rootWhenLeft || !_targetRoot) return;
    if (_rigWentOnAlone) return PlaceBodiesOnRig();
    // Movement that the puppet and the root made together cancels out. If both went 5 along x, the
    // shift is none; if only the root did, the bodies are carried by 5.
    CarryBodies(_targetRoot->GetPose() * Inverse(GetTransform().GetPose() * *rootWhenLeft));
}

void Puppet::OnDisable() {
    std::erase(Engine::Get<PuppetSystem>().puppets, this);
    if (!_targetRoot) return;
    _rootWhenLeft = Inverse(GetTransform().GetPose()) * _targetRoot->GetPose();
    _rigWentOnAlone = _targetRoot->GetSceneObject().ActiveInHierarchy();
    // A rig that stays active gets its animated pose back; one that was deactivated too keeps the
    // pose it was drawn in.
    if (_rigWentOnAlone) Undraw();
}

void Puppet::PlaceBodiesOnRig() {
    // `AnimatedPose` works from what `ReadRig` records, so the rig is read first.
    ReadRig();
    std::vector<Pose> poses;
    for (const Muscle& muscle : _muscles) poses.push_back(AnimatedPose(muscle));
    PlaceBodies(poses);
}

void Puppet::CarryBodies(const Pose& shift) {
    std::vector<Pose> poses;
    for (const Muscle& muscle : Muscles()) {
        const Pose pose = muscle.body ? muscle.body->GetPose() : Pose{};
        // Severed bodies are given their own pose rather than left out, which puts them back if a
        // parent's transform drags them. It also keeps one entry per muscle, as `PlaceBodies`
        // looks poses up by index.
        poses.push_back(muscle._isSevered ? pose : shift * pose);
    }
    PlaceBodies(poses);
}

void Puppet::PlaceBodies(const std::vector<Pose>& poses) {
    for (const Muscle& muscle : _muscles) {
        if (!muscle.body) continue;
        muscle.body->GetTransform().SetPose(poses[muscle._index]);
        muscle.body->SetPose(poses[muscle._index]);
    }
    _targetsAreStale = true;
}

// Each step and each frame

Pose Puppet::AnimatedPose(const Muscle& muscle) const {
    // A severed body is its own target, so nothing pulls it back to the rig.
    if (muscle._isSevered && muscle.body) return muscle.body->GetPose();
    const Transform& root = *_targetRoot;
    return {root.TransformPoint(muscle._inRig.position), root.Rotation() * muscle._inRig.rotation};
}

void Puppet::Drive(float seconds) {
    if (std::exchange(_needsMeasuring, false)) MeasureLoads();
    _vigour = IsAlive() ? MoveTowards(_vigour, 1, seconds / kRecoverySeconds) : 0;
    if (Distance(_targetRoot->Position(), _rootWhenDrawn) > kRedrawDistance) {
        // Without this, `Draw` would record the drawn bones as the animation.
        Undraw();
        Draw();
    }
    const bool stale = std::exchange(_targetsAreStale, false);
    const Vector3 gravity = Physics::Gravity();

    for (Muscle& muscle : _muscles) {
        if (!muscle.body) continue;
        const Pose previous = std::exchange(muscle._animated, AnimatedPose(muscle));
        // `Pin` takes speed from the change in this point and spin from the previous pose. After a
        // jump both are set to the present, so the target counts as standing still.
        if (stale) muscle.animatedCenterOfMass = muscle._animated.TransformPoint(muscle.body->CenterOfMass());
        if (FollowsExactly() && !muscle._isSevered && !muscle._isKinematic) muscle.Follow(seconds);

        const float power = muscle._isSevered ? 0 : _vigour;
        // This is called even at zero power, because `Pin` notes the centre of mass before it
        // gives up; a revived figure would otherwise see all the distance since as one step. `Pin`
        // squares the weight, so half the vigour pulls with a quarter of the strength.
        muscle.Pin(stale ? muscle._animated : previous, power * Clamp01(pinWeight * muscle.pinWeight), seconds,
                   gravity);
        if (muscle._parentIndex < 0 || !muscle.joint) continue;
        muscle.Flex(_muscles[muscle._parentIndex], power * muscleSpring * muscleWeight * muscle.muscleWeight,
                    muscleDamper * muscle.muscleDamper);
    }
}

void Puppet::Undraw() {
    for (Muscle& muscle : _muscles) muscle.Undraw();
}

void Puppet::ReadRig() {
    const Quaternion toRig = Inverse(_targetRoot->Rotation());
    for (Muscle& muscle : _muscles) {
        if (!muscle._target) continue;
        muscle._inRig = {_targetRoot->InverseTransformPoint(muscle._target->Position()),
                         toRig * muscle._target->Rotation()};
        // Only stale targets are refreshed here. Otherwise `_animated` must keep the last step's
        // pose, from which `Drive` measures the turn.
        if (_targetsAreStale) muscle._animated = AnimatedPose(muscle);
    }
}

void Puppet::Draw() {
    _rootWhenDrawn = _targetRoot->Position();
    // All bones are read before the first is drawn, since moving one carries those below it.
    ReadRig();
    for (Muscle& muscle : _muscles) {
        // Bodies that follow exactly are a step behind the animation, so the animation itself is drawn.
        if (!FollowsExactly() || muscle._isSevered || muscle._isKinematic) muscle.Draw();
    }
}

}  // namespace Varkel
