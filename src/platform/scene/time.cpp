/*
 * Runs four clocks: the wall clock, the same with long frames cut short, the scaled clock and the
 * physics clock. `BeginFrame` moves the first three once a frame, and `BeginPhysicsStep` then
 * moves the physics clock one step per call until it has caught up with scaled time and returns
 * false. The static getters read the engine's one `Time`, and the calendar functions below keep no
 * state.
 */
#include "platform/scene/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/base/errors.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

constexpr float kShortestPhysicsStep = 1e-4f;
constexpr float kLargestScale = 100;
/// Keeps rounding from pushing a step that is due exactly now into the next frame.
constexpr double kStepTolerance = 1e-6;

Time& Clocks() {
    return Engine::Get<Time>();
}

}  // namespace

// clang-format off
float Time::Delta() { return InPhysicsStep() ? Clocks()._stepDelta : Clocks()._delta; }
float Time::Now() { return InPhysicsStep() ? PhysicsNow() : static_cast<float>(Clocks()._now); }
float Time::UnscaledDelta() { return Clocks()._unscaledDelta; }
float Time::UnscaledNow() { return static_cast<float>(Clocks()._unscaledNow); }
double Time::RealNow() { return Clocks()._realNow; }
float Time::Scale() { return Clocks()._scale; }
float Time::PhysicsDelta() { return Clocks()._physicsDelta; }
float Time::PhysicsNow() { return static_cast<float>(Clocks()._physicsNow); }
bool Time::InPhysicsStep() { return Clocks()._inPhysicsStep; }
float Time::MaximumDelta() { return Clocks()._maximumDelta; }
int Time::FrameCount() { return Clocks()._frameCount; }
// clang-format on

void Time::SetScale(float scale) {
    // Written as a negated range check so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= kLargestScale)) throw ArgumentOutOfRangeError("The time scale must be from 0 to 100.");
    Clocks()._scale = scale;
}

// The floor keeps the step above zero, as `PhysicsBlend` divides by it and `BeginPhysicsStep`
// would never run out of zero-length steps.
void Time::SetPhysicsDelta(float seconds) {
    Clocks()._physicsDelta = std::max(kShortestPhysicsStep, seconds);
}

void Time::SetMaximumDelta(float seconds) {
    Clocks()._maximumDelta = std::max(kShortestPhysicsStep, seconds);
}

float Time::PhysicsBlend() {
    const Time& time = Clocks();
    // With `_now` at 1.05, the last step at 1.04 and steps of 0.02, the blend is 0.5. The clamp
    // matters when the step tolerance has put physics slightly ahead.
    return std::clamp(static_cast<float>(time._now - time._physicsNow) / time._physicsDelta, 0.f, 1.f);
}

void Time::BeginFrame(float realSeconds) {
    ++_frameCount;
    _realNow += realSeconds;
    // At a maximum of 0.1 and a scale of 0.5, a frame of 0.5 s adds 0.5 to real, 0.1 to unscaled
    // and 0.05 to scaled time.
    _unscaledDelta = std::min(realSeconds, _maximumDelta);
    _unscaledNow += _unscaledDelta;
    _delta = _unscaledDelta * _scale;
    _now += _delta;
}

bool Time::BeginPhysicsStep() {
    // From 0 to a `_now` of 0.05, steps of 0.02 end at 0.02 and 0.04; the remaining 0.01 carries
    // over to later frames.
    _inPhysicsStep = _delta > 0 && _physicsNow + _physicsDelta <= _now + kStepTolerance;
    if (_inPhysicsStep) {
        _stepDelta = _physicsDelta;
        _physicsNow += _stepDelta;
    }
    return _inPhysicsStep;
}

DateTime Calendar::UtcNow() {
    if (const auto& calendar = Engine::Settings().calendar) return calendar();
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0) + TimeSpan{sinceEpoch.count()};
}

DateTime Calendar::Now() {
    const DateTime utc = UtcNow();
    if (Engine::Settings().calendar) return utc + Engine::Settings().utcOffset;
    // The offset is looked up for this very moment, so daylight saving is counted.
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + TimeSpan::FromSeconds(local.tm_gmtoff);
}

}  // namespace Varkel
