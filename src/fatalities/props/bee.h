#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

/// One bee of a hive's swarm. The hive steers it: round a point on an orbit that it draws anew now and then, or
/// straight at a point.
class Bee : public Behaviour {
    VARKEL_TYPE(Bee, Behaviour);

public:
    /// Where a bee is on its orbit.
    struct OrbitalFollowState {
        VARKEL_RECORD(OrbitalFollowState);

        bool following = false;
        float radius = 0;
        Vector3 orbitNormal = kZero;
        /// Physics-clock time at which a new orbit is drawn.
        float resetTime = 0;
    };

    /// How bees move about a point.
    struct FollowModule {
        VARKEL_RECORD(FollowModule);

        /// Units a second.
        float speed = 0;
        float minOrbitRadius = 0, maxOrbitRadius = 0;
        /// Seconds between new orbits.
        float minResetDuration = 0, maxResetDuration = 0;

        void StartOrbitalFollow(OrbitalFollowState& state, Vector3 position, Vector3 target) const;
        /// The next point on the orbit.
        Vector3 UpdateOrbitalFollow(OrbitalFollowState& state, Vector3 position, Vector3 target) const;
    };

    FollowModule hiveFollow;
    FollowModule humanFollow;

    Vector3 Position() const;
    /// Circles `target`; a bee that follows nothing first draws an orbit, and stays put for that step.
    void UpdateOrbitalMove(const FollowModule& parameters, Vector3 target);
    /// Flies at `target`: true while on the way, false once there.
    bool UpdateDirectMove(const FollowModule& parameters, Vector3 target);
    void ResetFollow() { _followState.following = false; }

private:
    void OnCreate() override;
    void FlyTo(Vector3 next, bool turn);

    Ref<Rigidbody> _rb;
    OrbitalFollowState _followState;
};

}  // namespace Varkel::Kolvark
