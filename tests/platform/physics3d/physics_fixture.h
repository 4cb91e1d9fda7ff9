/*
 * Gives the physics tests an engine and short ways to fill it with bodies and colliders. The frame
 * time equals the physics step, so the steps a test asks for are simply frames to run.
 */
#pragma once

#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "support/test_engine.h"

namespace Varkel {

/// An engine whose every frame is one physics step.
class PhysicsTest : public testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    // A test that changes frameSeconds afterwards loses the match between frames and steps.
    PhysicsTest() { engine.frameSeconds = kStep; }

    void Step(int count = 1) { engine.RunFrames(count); }

    BoxCollider& Box(Vector3 position, Vector3 size = kOne) {
        // Without a Rigidbody the box stays where it is put.
        auto& box = engine.Add<BoxCollider>();
        box.GetTransform().SetPosition(position);
        box.SetSize(size);
        return box;
    }

    /// Its top is at height 0.
    BoxCollider& Floor() { return Box({0, -0.5f, 0}, {200, 1, 200}); }

    /// Radius 0.5, mass 1.
    Rigidbody& Ball(Vector3 position, bool falls = true) {
        // Without angular drag, spin is lost only to contacts, joints and whatever a test sets.
        auto& body = engine.Spawn<Rigidbody>(R"({"body": {"angularDrag": 0}, "sphereCollider": {}})", position);
        body.SetUseGravity(falls);
        return body;
    }

    TestEngine engine;
};

}  // namespace Varkel
