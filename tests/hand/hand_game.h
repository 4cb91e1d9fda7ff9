#pragma once

#include "characters/character/holdable_character.h"
#include "flow/items/item_set.h"
#include "hand/weapons/power_up_menu.h"
#include "minigame/mini_game_behaviour.h"
#include "minigame/mini_game_manager.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {

/// A started level with an enemy ahead and, so that its death does not end the level, another far to the side.
/// The player has two of each weapon of `items/weapons`.
class HandGame : public TestKolvark {
public:
    enum Weapon { kMallet, kGloves, kNunchaku };

    static constexpr const char* kLevel = R"({
        "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 16], "rotation": [0, 180, 0] },
        "other": { "template": "templates/characters/enemy", "position": [-26, 0, 60] } })";
    static constexpr const char* kPowerUpMode = R"({ "weapon_carry_mode": 0 })";

    explicit HandGame(std::string remote = "{}", std::string level = kLevel)
        : TestKolvark(Options{.level = std::move(level), .remote = std::move(remote)}) {
        for (const auto [id, item] : Weapons().items.AllPairs()) Stock().Set(id, 2);
        TapToPlay();
        RunSeconds(0.6f);
    }

    static ItemSet& Weapons() { return Assets::Load<ItemSet>("items/weapons"); }
    QuantityItemSetData& Stock() const { return Progress().GetQuantityItemSet(Weapons()); }
    HoldableCharacter& Enemy() const { return Get<HoldableCharacter>("enemy"); }
    bool IsStationActive() const { return static_cast<bool>(MiniGameManager::GetForPlayer(Player()).ActiveSetup()); }

    /// The first `T` in the level, or null.
    template <class T>
    T* Find() const {
        return Player().template GetComponentInChildren<T>();
    }

    /// Null while no weapon menu is shown.
    PowerUpMenu* Menu() const { return Find<PowerUpMenu>(); }

    /// Taps the button of an item of `items/weapons`, once the menu has had the time to open.
    void Choose(int item) {
        RunSeconds(0.3f);
        TapWeapon(item);
    }

    /// Taps the button of an item at once. The strip of buttons is first scrolled as far along as the button lies in
    /// it, which brings the button into view.
    void TapWeapon(int item) {
        PowerUpMenu& menu = *Ref(Menu());
        if (auto* strip = menu.GetComponentInChildren<ScrollView>(); strip && menu.buttons.Count() > 1) {
            strip->SetNormalizedPosition({float(item) / float(menu.buttons.Count() - 1), 0});
            RunFrame();
        }
        finger.Tap(menu.buttons[item]);
    }

    /// Closes the hand on a part of the enemy, from where the hand is.
    void Grab(Rigidbody& body) {
        Holdable::HoldPiece piece;
        Holdable& holdable = *Ref(Holdable::TryGetPiece(&body, &piece));
        Hand().ResetLastReleseTime();
        ASSERT_TRUE(Hand().HoldPiece(holdable, piece, body, HandJoint::Mode::Default));
    }

    /// Flies straight on until `done`.
    [[nodiscard]] bool FlyUntil(const std::function<bool()>& done, float timeoutSeconds = 4) {
        Press();
        const bool arrived = RunUntil(done, timeoutSeconds);
        finger.Up();
        return arrived;
    }

    /// The item of `items/weapons` of that name.
    static int WeaponId(std::string_view name) {
        for (const auto [id, item] : Weapons().items.AllPairs()) {
            if (item.name == name) return id;
        }
        throw ArgumentError("There is no such weapon.");
    }

    /// The hand flies, the level plays, and time runs as usual again.
    void ExpectControlIsBack() {
        EXPECT_FALSE(IsStationActive());
        EXPECT_FALSE(Hand().IsBusy());
        EXPECT_FALSE(Hand().Body().IsKinematic());
        EXPECT_FALSE(Hand().joint.Holded());
        EXPECT_TRUE(Hand().GetSceneObject().ActiveSelf());
        EXPECT_EQ(Hand().GetSceneObject().GetLayer(), Hand().idleLayer);
        EXPECT_TRUE(Game().StandartGameplayEnabled());
        EXPECT_EQ(Time::Scale(), 1);
    }

    /// Flies into the enemy.
    void Catch() {
        ASSERT_TRUE(FlyUntil([this] { return Hand().joint.Holded() != nullptr; }));
    }

    /// Plays as `input` says until `done`: taps, strokes to each side in turn, a steady press, or a press that sways.
    [[nodiscard]] bool PlayBy(MiniGameInput input, const std::function<bool()>& done, float timeoutSeconds = 15) {
        for (int round = 0; !done() && round * 0.5f < timeoutSeconds; ++round) {
            const float side = round % 2 == 0 ? 1.f : -1.f;
            if (input == MiniGameInput::Swipe || input == MiniGameInput::Taps) {
                Swing(input == MiniGameInput::Swipe ? 120 * side : 0);
                continue;
            }
            Press();
            for (float time = 0; time < 0.5f && !done(); time += frameSeconds) {
                if (input == MiniGameInput::Steer) finger.MoveBy({60 * side * frameSeconds, 0});
                RunFrame();
            }
            finger.Up();
        }
        return done();
    }

    /// One stroke of the finger across the screen, or one tap, and the time for a swing.
    void Swing(float pixels) {
        Press();
        for (float done = 0; done < 0.2f; done += frameSeconds) finger.MoveBy({pixels * frameSeconds / 0.2f, 0});
        if (pixels != 0) RunSeconds(0.2f);
        finger.Up();
        RunSeconds(0.4f);
    }
};

}  // namespace Varkel::Kolvark
