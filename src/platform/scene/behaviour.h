#pragma once

// Also the one include that most game code needs for objects, transforms, time and events.

#include <algorithm>

#include "platform/base/event.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Varkel {

class Collider;
class Collider2D;
class Joint2D;
struct Collision;
struct Collision2D;
struct ControllerHit;

/// Names a pending wait. The default one names none.
enum class WaitId : uint64_t {};

/// A component with hooks: the base of the game's own scripts.
class Behaviour : public Component {
    VARKEL_TYPE(Behaviour, Component);

    /// Waits call back once, after a later frame's `OnFrame` hooks. They end when the object is deactivated or the
    /// behaviour destroyed, so the callback may capture `this`; disabling the behaviour does not end them.
    WaitId After(float gameSeconds, std::function<void()> callback);
    WaitId AfterRealSeconds(float seconds, std::function<void()> callback);
    WaitId NextFrame(std::function<void()> callback);
    /// Calls back after this frame has been drawn.
    WaitId AtEndOfFrame(std::function<void()> callback);
    void StopWait(WaitId wait);
    void StopAllWaits();

    /// Delayed calls run on game time and, unlike waits, go on while the object is inactive. `name` is for cancelling.
    void Invoke(std::string name, float delay, std::function<void()> callback);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> callback);
    /// Cancels the calls of that name, or all of them.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name) const;

    /// Calls a hook on each behaviour of `object`, disabled ones too, for as long as the object stays active.
    template <class... Parameters, class... Args>
    static void Broadcast(SceneObject& object, void (Behaviour::*hook)(Parameters...), Args&&... args) {
        if (std::ranges::none_of(object.Components(), &Component::IsBehaviour)) return;
        for (Component* component : std::vector(object.Components())) {
            if (!object.ActiveInHierarchy()) return;
            if (!component->IsBehaviour() || component->_stage != Stage::Created) continue;
            component->Guard([&] { (static_cast<Behaviour*>(component)->*hook)(args...); });
        }
    }

    // The hooks are public for the platform to call. Override them privately.

    /// Once, when first enabled: after the creation hooks of all that was made with it, before its other frame hooks.
    virtual void OnFirstFrame() {}
    /// Before each physics step.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After animators and ragdolls have posed everything.
    virtual void OnLateFrame() {}

    /// A renderer on this object came into, or left, the view of all cameras.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Contacts arrive after the step, on the collider's object and on its body's.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnJointBreak(float /*force*/) {}
    virtual void OnControllerColliderHit(const ControllerHit&) {}

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnJointBreak2D(Joint2D& /*joint*/) {}

private:
    friend class BehaviourList;

    bool IsBehaviour() const final { return true; }
    void OnRunningChanged() final;

    bool _hadFirstFrame = false;
    uint32_t _runs = 0;  // How often it has been enabled or disabled; tells a current list entry from an old one.
};

}  // namespace Varkel
