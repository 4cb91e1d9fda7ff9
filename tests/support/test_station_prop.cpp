/*
 * Puts a prop within reach of the hand, with a victim further along the same line, and plays the
 * carrying and use of it. A test picks the prop up, then flies on with the screen held or works
 * the prop by the input it declares. Both ways of playing lift the finger before they return and
 * report whether the awaited condition came.
 */
#include "support/test_station_prop.h"

#include "characters/character/holdable_character.h"

namespace Varkel::Kolvark {
namespace {

constexpr int kFramesPerHalfTap = 7;

std::string LevelFor(std::string_view name, std::string_view overrides) {
    const std::string prop =
        overrides.empty()
            ? fmt::format(R"("templates/station_props/{}")", name)
            : fmt::format(R"({{ "extends": "templates/station_props/{}", "components": {} }})", name, overrides);
    return fmt::format(R"({{
        "prop": {{ "template": {}, "position": [0, 0, 5] }},
        "victim": {{ "template": "templates/characters/enemy", "position": [0, 0, 24], "rotation": [0, 180, 0] }},
        "bystander": {{ "template": "templates/characters/enemy", "position": [25, 0, 60] }} }})",
                       prop);
}

}  // namespace

TestStationProp::TestStationProp(std::string_view name, std::string_view overrides)
    : TestKolvark(LevelFor(name, overrides)) {
    TapToPlay();
}

HoldableCharacter& TestStationProp::Victim() const {
    return Get<HoldableCharacter>("victim");
}

void TestStationProp::PickUp() {
    StationProp& prop = Prop();
    // Takes the first hold piece, so the prop needs at least one, with a Rigidbody on it or above
    // it.
    Rigidbody& body = *prop.HoldPieces().at(0).transform->GetComponentInParent<Rigidbody>();
    Hand().ResetLastReleseTime();
    EXPECT_TRUE(Hand().HoldPiece(prop, prop.HoldPieces().at(0), body, HandCharacter::JointMode::Default));
}

bool TestStationProp::Work(const std::function<bool()>& done, float seconds) {
    bool isDown = false;
    for (int frame = 0; !done() && frame * frameSeconds < seconds; ++frame) {
        // The prop is looked up anew in each pass, but after `done` has been asked, so a condition
        // met by the prop's removal ends the loop first. Props not worked by taps get a held
        // finger; taps are 7 passes down and 7 up.
        const bool press = Prop().input != MiniGameInput::Taps || (frame / kFramesPerHalfTap) % 2 == 0;
        if (press && !isDown) Press();
        if (!press && isDown) finger.Up();
        isDown = press;
        RunFrame();
    }
    if (isDown) finger.Up();
    return done();
}

bool TestStationProp::FlyUntil(const std::function<bool()>& done, float seconds) {
    Press();
    // The result is kept so that the finger is lifted whether or not the condition came.
    const bool came = RunUntil(done, seconds);
    finger.Up();
    return came;
}

}  // namespace Varkel::Kolvark
