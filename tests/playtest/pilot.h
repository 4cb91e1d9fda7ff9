#pragma once

#include <optional>
#include <set>
#include <string>

#include "playtest/session.h"

namespace Varkel::Kolvark {
class HandCharacter;
class MultipleHold;
}  // namespace Varkel::Kolvark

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
    bool IsOnlyToWatch(const Component& station);
    void Watch();
    void WorkStation(const Component& station);
    bool UseAWeapon();
    bool UseTheShownWeapon();
    bool TakeTheEventReward();
    bool BuyAnOffer();
    int OfferWish(std::string_view offer) const;
    static std::string ItemOfOffer(std::string_view offer);
    void Fly(Hand& hand);
    bool IsOverItsTarget(const Hand& hand, const Component& target) const;
    void TapToDrop();
    bool IsStalled(Vector3 position);
    /// Whether it should stop turning and fly on straight, to come at the goal again from farther away.
    bool IsCircling(const Component& goal, float distance);
    static bool IsDraggingAlongTheFloor(const Hand& hand);
    void BackOff(const Component& goal);
    void Survey();
    /// Bank notes and the like that the course offers a weapon to pick up, while there is any left to take.
    std::vector<const Component*> CourseMoney() const;

    const Component* ChooseGoal(Hand& hand) const;
    /// The nearest enemy that can be picked up, and is not yet on `gatherer`.
    const Component* NearestEnemy(const Kolvark::MultipleHold* gatherer, Vector3 position) const;
    /// Whether a living enemy hangs from `gatherer`.
    bool HasALoad(const Kolvark::MultipleHold& gatherer) const;
    const Component* ChooseGate(const Hand& hand) const;
    Vector3 AvoidObstacles(const Hand& hand, const Component& goal, Vector3 offset) const;
    void Steer(Vector2 steering);

    Session& _session;
    Ref<BaseLevelPlayer> _level;
    Ref<Hand> _hand;
    /// The stations and deadly hazards of this level that can still take somebody.
    std::vector<Ref<Component>> _finishers;
    std::vector<Ref<Component>> _pickups;
    /// What a carried weapon collects by flying through it, and what completes the collection.
    std::vector<Ref<Component>> _money;
    std::vector<Ref<Component>> _moneyGuns;
    /// Money that it has flown through and that stayed: the weapon in hand does not collect it.
    std::vector<Ref<const Component>> _passedMoney;
    /// Weapons that lie on the course.
    std::vector<Ref<Component>> _placedWeapons;
    /// Props that finish off whoever they are carried to.
    std::vector<Ref<Component>> _props;
    /// A heap that the hand carries, the gates that change it, and the targets it is thrown at.
    Ref<Component> _heap;
    std::vector<Ref<Component>> _gates;
    std::vector<Ref<Component>> _targets;
    /// Props that pick up whoever they touch, to be carried on to a finisher.
    std::vector<Ref<Component>> _gatherers;
    /// Surfaces on which whoever touches them dies.
    std::vector<Ref<Component>> _killers;
    /// Props that drop on whoever they are let go of over.
    std::vector<Ref<Component>> _droppers;
    /// Cash machines in front of the machines behind them.
    std::vector<Ref<Component>> _cashMachines;
    Ref<const Component> _givenUp;
    /// It buys once a visit to the weapon market.
    bool _shopped = false;
    /// The offers tapped in this visit to a market.
    std::set<std::string> _takenOffers;
    /// It looks into the special event once a visit to the start menu, and puts its scenery back once.
    bool _sawTheEvent = false;
    bool _keptTheScenery = false;
    /// Since when it has watched a power-up play by itself.
    std::optional<double> _watchedSince;
    /// The names of the offers that it has bought.
    std::set<std::string, std::less<>> _bought;
    struct {
        Vector3 position;
        double time = 0;
    } _lastProgress;
    /// The nearest that it has come to each goal that it made for in the last few seconds, and when; and whether it is
    /// flying straight out to turn round. Two enemies that it makes for by turns are circled as surely as one.
    struct Approach {
        Ref<const Component> goal;
        float distance = 0;
        double time = 0;
        double lastChosen = 0;
    };
    std::vector<Approach> _approaches;
    bool _isStraightening = false;
    /// The way the last stroke across a station went.
    float _strokeSide = 1;
    bool _hasFlown = false;
    double _lastMenuTap;
    double _lastArming = -1e9;
};

}  // namespace Varkel::Playtest
