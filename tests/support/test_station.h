#pragma once

#include <optional>

#include "fatalities/station.h"
#include "minigame/mini_game_helper.h"
#include "support/test_kolvark.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {

/// The game in a level with one station straight ahead of the hand, and an enemy to bring to it.
/// With KOLVARK_PICTURES naming a folder, whatever is played through this class is filmed there.
class TestStation : public TestKolvark {
public:
    static constexpr Vector3 kPlace{0, 0, 32};

    /// How a player works a station.
    using Input = MiniGameInput;

    struct Options {
        /// The station's template.
        std::string path;
        /// Laid over it, without the braces.
        std::string keys;
        /// Degrees by which the station is turned.
        float yaw = 0;
        /// A second enemy far away, so that the kill does not win the level.
        bool bystander = true;
        /// Further components of the level, without the braces.
        std::string components;
        /// A JSON object of remote values.
        std::string remote = "{}";
        /// Further files of the asset folder: a template of the test's own under "test/", say.
        std::vector<std::pair<std::string, std::string>> files;
    };

    explicit TestStation(const Options& options);

    template <class T = Station>
    T& GetStation() const {
        return Get<T>("station");
    }
    MiniGameHelper& Helper() const { return Get<MiniGameHelper>("station"); }
    /// Still the one brought last once a station has destroyed it.
    HoldableCharacter& Victim() const;
    HoldableCharacter& Bystander() const { return Get<HoldableCharacter>("bystander"); }

    /// Closes the hand on a body of `character`, named as in its template.
    void Grab(HoldableCharacter& character, std::string_view body = "Hip");
    /// Grabs the victim and flies on until the station takes over, then lifts the finger. False when it never does.
    [[nodiscard]] bool Bring(std::string_view body = "Hip");
    /// Works the station until `done`, and lifts the finger. False when that does not come in time.
    /// Taps are a press every 14 frames, swipes a stroke across the screen each way in turn, and steering a held
    /// finger that sways from side to side.
    [[nodiscard]] bool Play(Input input, const std::function<bool()>& done, float timeoutSeconds = 30);
    [[nodiscard]] bool PlayToEnd(Input input);
    /// The same, by the input that the station's template declares.
    [[nodiscard]] bool PlayToEnd() { return PlayToEnd(GetStation().input); }
    /// One press and release, long enough for a physics step to see each.
    void TapOnce();
    /// Puts `count` bills on the hand itself, for a cash machine to take.
    void GiveBills(int count);
    /// Plays by `input` until `done`, pausing every third of a second, and checks that nothing moves in a pause and
    /// that the controls come back after it.
    void PlayPausing(Input input, const std::function<bool()>& done);

private:
    void Film();

    mutable Ref<HoldableCharacter> _victim;
    std::optional<TestScreen> _screen;
    int _filmedFrames = 0;
};

}  // namespace Varkel::Kolvark
