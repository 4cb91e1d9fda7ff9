/*
 * Pairs each relay behaviour with an abstract interface, so a class can receive contacts without
 * being a component of the touching object. A contact arrives at the relay's private hook, which
 * hands it to `ListenerSlot::Call`, and from there it reaches the listener with the relay as first
 * argument. With an empty slot, or a listener `Object` that has been destroyed, the contact is
 * dropped silently. Stay contacts have relays of their own, so following enter, exit and stay
 * takes two components.
 */
#pragma once

// Relays that pass the contacts of the object they are on to a listener elsewhere, with themselves as the sender:
//
//     object.AddComponent<TriggerCallbacks>().listener = this;

#include "core/glue/listener_slot.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

// Declared ahead because the interfaces name the relays as senders, while the relays need the
// complete interfaces to call their methods.
class TriggerCallbacks;
class TriggerStayCallback;
class CollisionCallbacks;
class CollisionStayCallback;
class JointCallbacks;
class Trigger2DCallbacks;
class Collision2DCallbacks;
class Joint2DCallbacks;

// The sender tells contacts apart when one listener serves several relays. The virtual methods
// also matter to `ListenerSlot`, whose `dynamic_cast` to `Object` needs a polymorphic type.
struct TriggerListener {
    virtual ~TriggerListener() = default;
    virtual void TriggerEnter(TriggerCallbacks& sender, Collider& other) = 0;
    virtual void TriggerExit(TriggerCallbacks& sender, Collider& other) = 0;
};

class TriggerCallbacks : public Behaviour {
    VARKEL_TYPE(TriggerCallbacks, Behaviour);

    // Holds one listener: a new assignment replaces the old one, and `nullptr` empties the slot.
    ListenerSlot<TriggerListener> listener;

private:
    void OnTriggerEnter(Collider& other) override { listener.Call(&TriggerListener::TriggerEnter, *this, other); }
    void OnTriggerExit(Collider& other) override { listener.Call(&TriggerListener::TriggerExit, *this, other); }
};

struct TriggerStayListener {
    virtual ~TriggerStayListener() = default;
    virtual void TriggerStay(TriggerStayCallback& sender, Collider& other) = 0;
};

class TriggerStayCallback : public Behaviour {
    VARKEL_TYPE(TriggerStayCallback, Behaviour);

    ListenerSlot<TriggerStayListener> listener;

private:
    void OnTriggerStay(Collider& other) override { listener.Call(&TriggerStayListener::TriggerStay, *this, other); }
};

// The collision is passed on by reference and not copied here, so a listener should take what it
// needs during the call.
struct CollisionListerner {
    virtual ~CollisionListerner() = default;
    virtual void CollisionEnter(CollisionCallbacks& sender, const Collision& collision) = 0;
    virtual void CollisionExit(CollisionCallbacks& sender, const Collision& collision) = 0;
};

class CollisionCallbacks : public Behaviour {
    VARKEL_TYPE(CollisionCallbacks, Behaviour);

    ListenerSlot<CollisionListerner> listener;

private:
    void OnCollisionEnter(const Collision& collision) override {
        listener.Call(&CollisionListerner::CollisionEnter, *this, collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        listener.Call(&CollisionListerner::CollisionExit, *this, collision);
    }
};

// Separate from `CollisionListerner`, so a class that wants only enter and exit need not implement
// this.
struct CollisionStayListerner {
    virtual ~CollisionStayListerner() = default;
    virtual void CollisionStay(CollisionStayCallback& sender, const Collision& collision) = 0;
};

class CollisionStayCallback : public Behaviour {
    VARKEL_TYPE(CollisionStayCallback, Behaviour);

    ListenerSlot<CollisionStayListerner> listener;

private:
    void OnCollisionStay(const Collision& collision) override {
        listener.Call(&CollisionStayListerner::CollisionStay, *this, collision);
    }
};

struct JointListener {
    virtual ~JointListener() = default;
    virtual void JointBreak(JointCallbacks& sender, float breakForce) = 0;
};

class JointCallbacks : public Behaviour {
    VARKEL_TYPE(JointCallbacks, Behaviour);

    ListenerSlot<JointListener> listener;

private:
    // `Call` takes its arguments by non-const reference, so a named variable such as this
    // parameter works where a literal would not compile.
    void OnJointBreak(float breakForce) override { listener.Call(&JointListener::JointBreak, *this, breakForce); }
};

// The 2D method names carry a suffix, so one class can implement this and `TriggerListener`
// without the names clashing.
struct Trigger2DListener {
    virtual ~Trigger2DListener() = default;
    virtual void TriggerEnter2D(Trigger2DCallbacks& sender, Collider2D& other) = 0;
    virtual void TriggerExit2D(Trigger2DCallbacks& sender, Collider2D& other) = 0;
};

class Trigger2DCallbacks : public Behaviour {
    VARKEL_TYPE(Trigger2DCallbacks, Behaviour);

    ListenerSlot<Trigger2DListener> listener;

private:
    void OnTriggerEnter2D(Collider2D& other) override {
        listener.Call(&Trigger2DListener::TriggerEnter2D, *this, other);
    }
    void OnTriggerExit2D(Collider2D& other) override { listener.Call(&Trigger2DListener::TriggerExit2D, *this, other); }
};

struct Collision2DListerner {
    virtual ~Collision2DListerner() = default;
    virtual void CollisionEnter2D(Collision2DCallbacks& sender, const Collision2D& collision) = 0;
    virtual void CollisionExit2D(Collision2DCallbacks& sender, const Collision2D& collision) = 0;
};

class Collision2DCallbacks : public Behaviour {
    VARKEL_TYPE(Collision2DCallbacks, Behaviour);

    ListenerSlot<Collision2DListerner> listener;

private:
    void OnCollisionEnter2D(const Collision2D& collision) override {
        listener.Call(&Collision2DListerner::CollisionEnter2D, *this, collision);
    }
    void OnCollisionExit2D(const Collision2D& collision) override {
        listener.Call(&Collision2DListerner::CollisionExit2D, *this, collision);
    }
};

// Gets the joint itself, where `JointListener` gets only the force.
struct Joint2DListener {
    virtual ~Joint2DListener() = default;
    virtual void JointBreak2D(Joint2DCallbacks& sender, Joint2D& joint) = 0;
};

class Joint2DCallbacks : public Behaviour {
    VARKEL_TYPE(Joint2DCallbacks, Behaviour);

    ListenerSlot<Joint2DListener> listener;

private:
    void OnJointBreak2D(Joint2D& joint) override { listener.Call(&Joint2DListener::JointBreak2D, *this, joint); }
};

}  // namespace Varkel
