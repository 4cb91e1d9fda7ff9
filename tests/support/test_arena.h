#pragma once

#include "characters/character/holdable_character.h"
#include "flow/context/game_context.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "support/test_level.h"

namespace Varkel::Kolvark {

/// A context that never boots: it has saved progress, no menus, and remembers the analytics events it is sent.
class QuietContext : public GameContext {
public:
    void FireAnalyticsEvent(const std::string& name, const AnalyticsParameters&) override { events.push_back(name); }

    std::vector<std::string> events;

private:
    void OnCreate() override { EnsureGameProgress(); }
    void OnFirstFrame() override {}
};

/// A started level with a floor 60 across whose top is at y = 0, for enemies and a hand that nobody steers.
class TestArena : public TestLevel {
public:
    /// `components` are further members of the level's "components", without the braces.
    explicit TestArena(std::string_view components = "");

    BaseLevelPlayer& Player() const { return BaseLevelPlayer::From(TestLevel::Player()); }

    /// `keys` are laid over the enemy's template, without the braces.
    HoldableCharacter& SpawnEnemy(Vector3 position = kZero, std::string_view keys = "");
    /// The game's hand, hovering. Nobody flees from it.
    HandCharacter& SpawnHand(Vector3 position, Quaternion rotation = kIdentity);
    /// A hand that has just closed on `body`, one of a holdable's pieces.
    HandCharacter& Grab(Rigidbody& body);
    /// Flies the hand straight to `goal`, and leaves it hovering there. It will not stay much above y = 6.
    void Fly(HandCharacter& hand, Vector3 goal, float speed = 10);

    /// Given to the player once `components` have started.
    QuietContext& context = Add<QuietContext>();
};

}  // namespace Varkel::Kolvark
