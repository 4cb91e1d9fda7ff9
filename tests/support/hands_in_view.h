#pragma once

#include <set>
#include <string>

#include "platform/scene/scene_object.h"

namespace Varkel::Kolvark {

class TestKolvark;

/// Owns and wears the skin of that name, from the next physics step on.
void EquipSkin(TestKolvark& game, std::string_view name);

/// Looks, once everything has moved in a frame, at the hand models that the level is about to draw: the player's,
/// and any that something shows in its place or beside it.
class HandsInView {
public:
    explicit HandsInView(TestKolvark& game);
    ~HandsInView();
    HandsInView(const HandsInView&) = delete;
    HandsInView& operator=(const HandsInView&) = delete;

    /// The names of the skins that the hands have looked like so far.
    const std::set<std::string>& Skins() const;
    /// Whether the player's hand was ever drawn while it was meant to be hidden.
    bool SawTheHiddenHand() const;
    /// The highest that the middle of a hand came on the screen, from 0 at the bottom edge to 1 at the top, where the
    /// counters are.
    float Highest() const;
    /// Whether, in some frame, the player's hand and another were both in the camera's view.
    bool SawTwoHandsAtOnce() const;
    /// As `Highest`, of the player's hand alone.
    float HighestOfThePlayers() const;

private:
    Ref<SceneObject> _watcher;
};

}  // namespace Varkel::Kolvark
