#pragma once

#include "control/context/kolvark_game_context.h"
#include "control/game_component.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_game.h"
#include "support/test_level.h"

namespace Varkel::Kolvark {

/// The game's assets with a few files of a test's own among them.
struct TestAssetFolder {
    using Files = std::vector<std::pair<std::string, std::string>>;

    explicit TestAssetFolder(std::string_view level, const Files& files = {});

    TemporaryFolder assetFolder;
};

/// The real game, booted past its intro, with a level open behind its start menu. Ads finish at once unless scripted.
class TestKolvark : private TestAssetFolder, public TestGame, public LevelTools {
public:
    /// As `level`: the game's own catalogue.
    static constexpr const char* kRealLevels = "";

    struct Options {
        /// The path of a level file or, beginning with a brace, components laid over those of "levels/base" and a
        /// "floor" that reaches 30 to either side and from z = -15 to 65. Every level of the game is then this one.
        std::string level = "{}";
        /// The level that a new player starts at.
        int levelNumber = 1;
        /// A JSON object of remote values, laid over the game's.
        std::string remote = "{}";
        /// Writes the saved progress that the first boot finds.
        std::function<void(AGameProgress&)> progress;
        /// Runs on each fresh engine before the scene loads.
        std::function<void()> beforeBoot;
        EngineSettings settings;
        /// Further files by their paths in the asset folder, such as a template "test/press.json".
        TestAssetFolder::Files files;
    };

    explicit TestKolvark(std::string level = "{}") : TestKolvark(Options{std::move(level)}) {}
    explicit TestKolvark(const Options& options);

    KolvarkGameContext& Context() const { return dynamic_cast<KolvarkGameContext&>(TestGame::Context()); }
    GameComponent::Data& Game() const { return *Ref(GameComponent::GetForPlayer(Player())); }
    HandCharacter& Hand() const { return *Ref(Game().Hand()); }
    using LevelTools::Spawn;

    /// Taps the start menu away. The hand hovers until the next press.
    void TapToPlay();
    /// Puts the finger down in the middle of the screen, and leaves it there.
    void Press();

    /// Whether a hint of what to do is on the screen, faded in all the way.
    bool ShowsAHint() const;
    /// Whether a hint is up at all, even one that is still to fade in.
    bool HasAHintUp() const;
    /// Runs, with the finger as it is, until a hint has faded in all the way. Fails when none has within `seconds`,
    /// and when one came while the view was still flying to the scene, unless the view went on moving for so long
    /// that it follows the scene.
    testing::AssertionResult AwaitAHint(float seconds);

private:
    LevelPlayer& RunningLevel() const override { return Player(); }
};

}  // namespace Varkel::Kolvark
