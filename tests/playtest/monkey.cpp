#include "platform/base/json.h"
#include "platform/ui/pointer/pointer_router.h"
#include "playtest/commands.h"
#include "playtest/pilot.h"

namespace Varkel::Playtest {
namespace {

constexpr float kSecondsToRecover = 120;

/// Has a generator of its own, so that its choices do not shift the game's.
class RandomFinger {
public:
    RandomFinger(Session& session, int seed) : _session(session), _pilot(session), _random(seed) {}

    void Act() {
        const float choice = _random.Value();
        if (choice < 0.3f) return TapButton();
        if (choice < 0.4f) return _session.Tap(Anywhere());
        if (choice < 0.6f) return Drag();
        if (choice < 0.7f) return _session.RunSeconds(_random.Range(0.f, 1.f));
        // Chance alone would seldom reach a station or the end of a level, where there is the most to break.
        const double end = _session.Now() + _random.Range(0.5f, 6.f);
        while (_session.Now() < end) _pilot.Act();
    }

private:
    Vector2 Anywhere() {
        const float x = _random.Value();
        return Vector2(x, _random.Value()) * _session.ScreenSize();
    }

    /// Sometimes twice in a row, to catch a menu in the middle of its answer.
    void TapButton() {
        const std::vector<Pressable> buttons = Engine::Get<PointerRouter>().Pressables();
        const Vector2 position = buttons.empty() ? Anywhere() : _random.Pick(buttons).position;
        for (int taps = _random.Range(1, 3); taps > 0; --taps) _session.Tap(position);
    }

    /// A short one is a hold. The finger may stay down into whatever comes next.
    void Drag() {
        const Vector2 from = Anywhere();
        const Vector2 toward = Anywhere();
        const Vector2 to = Lerp(from, toward, _random.Value());
        const float seconds = _random.Range(0.1f, 2.f);
        _session.Press(from);
        for (float time = 0; time < seconds; time += _session.FrameSeconds()) {
            _session.RunFrame();
            _session.Move(Lerp(from, to, time / seconds));
        }
        if (_random.Value() < 0.8f) _session.Release();
    }

    Session& _session;
    Pilot _pilot;
    RandomGenerator _random;
};

bool CanStartLevel(Session& session) {
    Pilot pilot(session);
    const double end = session.Now() + kSecondsToRecover;
    while (!pilot.HasFlown() && session.Now() < end) pilot.Act();
    return pilot.HasFlown();
}

}  // namespace

bool Monkey(const Options& options, float seconds) {
    Session session(options);
    RandomFinger finger(session, options.seed);
    while (session.Now() < seconds) finger.Act();

    const bool stuck = !CanStartLevel(session);
    const int errors = static_cast<int>(session.TakeErrors().size());
    Json report = Json::Object();
    report.Set("errors", errors);
    report.Set("stuck", stuck);
    report.Set("levels_won", static_cast<int>(std::ranges::count(session.TakeEvents(), "level_completed")));
    fmt::print("{}\n", report.Dump());
    return errors == 0 && !stuck;
}

}  // namespace Varkel::Playtest
