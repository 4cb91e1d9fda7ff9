#pragma once

namespace Varkel::Kolvark {

/// Runs the whole level's physics at a finer step for the length of a scene, and gives the level its own step back.
/// Its owner ends it when the scene is over, and once more when the level goes, so that a restart or an exit in the
/// middle of a scene leaves the short step to no later level.
class FinerPhysicsStep {
public:
    /// Saves the step in use and runs at `step` where that is finer. A `step` of 0 becomes half the step in use, and
    /// keeps that value. While already running finer, the saved step stays the level's own.
    void Begin(float& step);
    /// Puts the saved step back; nothing when it is not running finer.
    void End();
    bool Running() const { return _running; }
    /// The level's own step, as saved by `Begin`.
    float DefaultStep() const { return _defaultStep; }

private:
    bool _running = false;
    float _defaultStep = 0;
};

}  // namespace Varkel::Kolvark
