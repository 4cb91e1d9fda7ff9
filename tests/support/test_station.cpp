/*
 * Sets up a level with a station, a victim and, if wanted, a bystander, and plays it by finger as
 * a player would. A test usually brings the victim to the station, which wakes the mini game
 * helper, and then works the station until that helper is inactive again. Both go through one loop
 * that turns a kind of input into presses, strokes and releases, frame by frame. Pictures are
 * taken along the way when a folder is set.
 */
#include "support/test_station.h"

#include "control/controls.h"
#include "flow/menus/pause_menu.h"
#include "machines/gate/atm.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene_object.h"

namespace Varkel::Kolvark {
namespace {

constexpr int kFramesPerHalfTap = 7;
constexpr int kFramesPerPicture = 24;
constexpr float kStrokePixelsAFrame = 12;

std::string Continued(std::string_view members) {
    // The comma comes with the members, so that an empty text leaves no stray comma in the JSON.
    return members.empty() ? "" : ", " + std::string(members);
}

std::string LevelFor(const TestStation::Options& options) {
    const char* bystander = R"("bystander": { "template": "templates/characters/enemy", "position": [25, 0, 60] })";
    // Doubled braces are literal ones to fmt; the single pairs are filled in. The victim stands at
    // z 8 and the station at z 32, on one line.
    return fmt::format(R"({{
        "station": {{ "template": "{}", "position": [0, 0, {}], "rotation": [0, {}, 0] {} }},
        "victim": {{ "template": "templates/characters/enemy", "position": [0, 0, 8], "rotation": [0, 180, 0] }}
        {} {} }})",
                       options.path, TestStation::kPlace.z, options.yaw, Continued(options.keys),
                       Continued(options.bystander ? bystander : ""), Continued(options.components));
}

}  // namespace

TestStation::TestStation(const Options& options)
    : TestKolvark(TestKolvark::Options{.level = LevelFor(options), .remote = options.remote, .files = options.files}) {
    // Without the variable `_screen` stays empty, and Film does nothing.
    if (std::getenv("KOLVARK_PICTURES")) _screen.emplace(Vector2Int(270, 480));
    TapToPlay();
}

void TestStation::Grab(HoldableCharacter& character, std::string_view body) {
    // The body may sit at any depth below "Puppet", but it must exist and carry a Rigidbody, as
    // both results are dereferenced.
    Rigidbody& part = *character.GetTransform().Find(fmt::format("Puppet/**/{}", body))->GetComponent<Rigidbody>();
    Hand().ResetLastReleseTime();
    EXPECT_TRUE(Hand().HoldPiece(character, character.FindPiece(part), part, HandCharacter::JointMode::Default));
}

HoldableCharacter& TestStation::Victim() const {
    try {
        // Each successful lookup is remembered. When the level no longer has the victim, the
        // lookup throws and the remembered one is returned, so Victim must have been called before
        // the kill; Bring does that.
        _victim = Get<HoldableCharacter>("victim");
    } catch (const ArgumentError&) {
        // A destroyed object can still be read until it is collected.
        if (!_victim.Find()) throw;
    }
    return *_victim;
}

bool TestStation::Bring(std::string_view body) {
    Grab(Victim(), body);
    return Play(
        Input::Hold, [this] { return Helper().IsActive(); }, 6);
}

bool TestStation::Play(Input input, const std::function<bool()>& done, float timeoutSeconds) {
    bool isDown = false;
    // `done` is asked before each pass, so a condition that already holds plays nothing. The time
    // limit counts passes times `frameSeconds`.
    for (int frame = 0; !done() && frame * frameSeconds < timeoutSeconds; ++frame) {
        const int halfTap = frame / kFramesPerHalfTap;
        // Hold, Steer and None keep the finger down throughout. The others alternate: passes 0 to
        // 6 down, 7 to 13 up, 14 to 20 down again.
        const bool press = input == Input::Hold || input == Input::Steer || input == Input::None || halfTap % 2 == 0;
        if (press && !isDown) Press();
        if (!press && isDown) finger.Up();
        isDown = press;
        // A stroke goes right and then left; steering sways the same way, never letting go.
        const float across = halfTap % 4 < 2 ? kStrokePixelsAFrame : -kStrokePixelsAFrame;
        // A swipe moves 7 times 12, or 84 pixels, before it lets go. Steering moves 168 pixels one
        // way over two half taps, then back.
        if (press && (input == Input::Swipe || input == Input::Steer)) finger.MoveBy({across, 0});
        RunFrame();
        Film();
    }
    if (isDown) finger.Up();
    return done();
}

bool TestStation::PlayToEnd(Input input) {
    // True at once if the helper is not active, so the station has to have taken over first.
    return Play(input, [this] { return !Helper().IsActive(); });
}

void TestStation::TapOnce() {
    // These steps also let physics see the release of a preceding TapOnce, which runs none after
    // lifting the finger.
    RunSteps(2);
    Press();
    RunSteps(2);
    finger.Up();
}

void TestStation::Film() {
    // Draws on the first filmed frame, then on the 24th after it, and so on.
    if (_screen && _filmedFrames++ % kFramesPerPicture == 0) _screen->Draw();
}

void TestStation::PlayPausing(Input input, const std::function<bool()>& done) {
    Flow().pauseMenu.menuRes = Assets::Load<PauseMenu>("templates/menus/pause");
    Flow().pauseMenu.EnsureInit();
    // Play returns false when its 0.3 seconds run out, and that is the cue to pause. It has lifted
    // the finger by then, and its tap pattern starts afresh in the next slice.
    for (int pauses = 0; !Play(input, done, 0.3f); ++pauses) {
        // Bounds the test at about 60 seconds of play. A failed ASSERT leaves the function, so the
        // checks after it are skipped.
        ASSERT_LT(pauses, 200);
        ASSERT_TRUE(Flow().PauseGame(*Flow().TopMenu()));
        AwaitMenu<PauseMenu>();
        const float stopped = Time::PhysicsNow();
        RunFrames(5);
        ASSERT_EQ(Time::PhysicsNow(), stopped);
        Tap("Continue");
        ASSERT_GT(Time::Scale(), 0);
        ASSERT_TRUE(Game().GetControls().Active());
    }
    EXPECT_EQ(Time::Scale(), 1);
}

void TestStation::GiveBills(int count) {
    SceneObject& holder = SceneObject::Create("Bills", &Hand().GetTransform());
    // A bill is an empty object; what is set up here is the number of children under the holder.
    for (int i = 0; i < count; ++i) SceneObject::Create("Bill", &holder.GetTransform());
    Hand().GetSceneObject().AddComponent<ATMHand>().moneyHolder = holder.GetTransform();
}

}  // namespace Varkel::Kolvark
