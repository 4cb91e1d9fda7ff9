#pragma once

#include "support/test_kolvark.h"

namespace Varkel::Kolvark {

/// Watches, frame by frame, what the player sees of the hand on the test floor of `TestKolvark`: the hand itself, and
/// some of the ground that it flies over, as opposed to a view of nothing but sky.
class PlayAreaView {
public:
    /// The middle of the test floor.
    static constexpr Vector3 kMiddle{0, 0, 25};

    /// Runs a frame and looks at it.
    void Check(TestKolvark& game);
    /// Looks at the view as the last frame left it, for `subject` in place of the hand.
    void Look(Vector3 subject);
    /// Runs frames for so long, looking at each.
    void Watch(TestKolvark& game, float seconds);
    /// Steers with the finger alone, by holding it at the side of the screen toward which the hand must turn and then
    /// in the middle, until the hand flies over the floor near its middle again; and says whether it did in time.
    [[nodiscard]] bool SteerBackToTheMiddle(TestKolvark& game, float timeoutSeconds);

    /// Whether the hand was ever where the ground probe found no ground under it.
    bool EverPastTheEdge() const { return _pastTheEdge; }
    /// Every frame looked at showed the hand (or the subject), and some ground.
    void ExpectAlwaysShown() const;
    /// The smallest share of a view looked at that was ground.
    float LeastGround() const { return _leastGround; }
    /// The highest that the hand (or the subject) came in a view looked at, from 0 at the bottom edge to 1 at the top,
    /// where the counters are.
    float Highest() const { return _highest; }

private:
    int _frames = 0;
    int _handHidden = 0;
    int _allSky = 0;
    float _leastGround = 1;
    float _highest = 0;
    bool _pastTheEdge = false;
};

}  // namespace Varkel::Kolvark
