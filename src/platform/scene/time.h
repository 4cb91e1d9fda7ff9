#pragma once

#include "platform/base/date_time.h"

namespace Varkel {

/// The clocks, all in seconds since the engine started.
class Time {
public:
    /// Scaled length of this frame; inside a physics step, the length of the step.
    static float Delta();
    /// Scaled time; inside a physics step, the time of the step.
    static float Now();

    /// Like `Delta` and `Now`, but not slowed or stopped by the time scale.
    static float UnscaledDelta();
    static float UnscaledNow();

    /// Time on the wall, long frames counted in full.
    static double RealNow();

    /// How fast the game runs; 0 stops physics and makes `Delta` 0. A change shows in the next frame.
    static float Scale();
    static void SetScale(float scale);

    /// Scaled length of a physics step.
    static float PhysicsDelta();
    static void SetPhysicsDelta(float seconds);
    static float PhysicsNow();
    static bool InPhysicsStep();
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float PhysicsBlend();

    /// A longer frame counts as this long, so that a hitch cannot set off an avalanche of physics steps.
    static float MaximumDelta();
    static void SetMaximumDelta(float seconds);

    /// 1 during the first frame.
    static int FrameCount();

private:
    friend class Engine;

    void BeginFrame(float realSeconds);
    bool BeginPhysicsStep();
    void EndPhysicsStep() { _inPhysicsStep = false; }

    double _now = 0, _unscaledNow = 0, _realNow = 0, _physicsNow = 0;
    float _delta = 0, _unscaledDelta = 0;
    float _scale = 1, _physicsDelta = 0.02f, _maximumDelta = 0.1f;
    float _stepDelta = 0;  // Of the running step, which a change of `_physicsDelta` leaves alone.
    int _frameCount = 0;
    bool _inPhysicsStep = false;
};

/// The date, from the engine's settings or else from the machine.
namespace Calendar {

DateTime UtcNow();
/// Local time.
DateTime Now();

}  // namespace Calendar
}  // namespace Varkel
