#pragma once

#include "playtest/session.h"

namespace Varkel::Kolvark {
class HandCharacter;
}

namespace Varkel::Playtest {

/// A player. It reads the scene to decide what to do, and does it with the session's pointer alone.
class Pilot {
public:
    explicit Pilot(Session& session) : _session(session), _lastMenuTap(session.Now()) {}

    /// Does the next thing, which takes at least a frame.
    void Act();

    /// Whether it has yet had a hand flying at its command.
    bool HasFlown() const { return _hasFlown; }

private:
    using Hand = Kolvark::HandCharacter;

    void LeaveMenu();
    bool TapOneOf(std::initializer_list<std::string_view> names);
    void WorkStation(const Component& station);
    bool UseAWeapon();
    bool BuyAnOffer();
    void Fly(Hand& hand);
    bool IsStalled(Vector3 position);
    void BackOff(const Component& goal);
    void Survey();

    const Component* ChooseGoal(Hand& hand) const;
    const Component* ChooseGate(const Hand& hand) const;
    Vector3 AvoidObstacles(const Hand& hand, const Component& goal, Vector3 offset) const;
    void Steer(Vector2 steering);

    Session& _session;
    Ref<BaseLevelPlayer> _level;
    Ref<Hand> _hand;
    /// The stations and deadly hazards of this level that can still take somebody.
    std::vector<Ref<Component>> _finishers;
    std::vector<Ref<Component>> _pickups;
    /// Props that finish off whoever they are carried to.
    std::vector<Ref<Component>> _props;
    /// A heap that the hand carries, the gates that change it, and the targets it is thrown at.
    Ref<Component> _heap;
    std::vector<Ref<Component>> _gates;
    std::vector<Ref<Component>> _targets;
    /// Props that pick up whoever they touch, to be carried on to a finisher.
    std::vector<Ref<Component>> _gatherers;
    Ref<const Component> _givenUp;
    /// It buys once a visit to the weapon market.
    bool _shopped = false;
    struct {
        Vector3 position;
        double time = 0;
    } _lastProgress;
    /// The way the last stroke across a station went.
    float _strokeSide = 1;
    bool _hasFlown = false;
    double _lastMenuTap;
};

}  // namespace Varkel::Playtest
