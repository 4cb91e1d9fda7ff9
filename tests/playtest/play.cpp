#include <deque>
#include <fstream>
#include <unordered_map>

#include "characters/character/holdable_character.h"
#include "fatalities/stations/highway_cpi.h"
#include "flow/context/a_game_context.h"
#include "flow/levels/a_level_set.h"
#include "flow/menus/level_fail_menu.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "hand/hand_character.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "level/serialization/game_progress_data.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "playtest/commands.h"
#include "playtest/pilot.h"

namespace Varkel::Playtest {
namespace {

constexpr float kSecondsUntilStuck = 240;
constexpr float kFigureHeight = 5;
/// A share of the figure's height: the widest gap that counts as a closed joint.
constexpr float kClosedGap = 0.01f;
/// More than joints need to close after being pulled apart.
constexpr double kSecondsToClose = 1;

/// FNV-1a.
class Hash {
public:
    void Add(std::string_view bytes) {
        for (const unsigned char byte : bytes) _value = (_value ^ byte) * 0x100000001b3;
    }
    void Add(const Pose& pose) { Add({reinterpret_cast<const char*>(&pose), sizeof pose}); }
    std::string ToString() const { return fmt::format("{:016x}", _value); }

private:
    uint64_t _value = 0xcbf29ce484222325;
};

double Rounded(double value, double steps = 100) {
    return std::round(value * steps) / steps;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * (values.size() - 1))];
}

double ResidentMegabytes() {
    constexpr double kPagesInMegabyte = 256;
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident / kPagesInMegabyte;
}

Json ToJson(const std::vector<std::string>& texts) {
    return Json::Array({texts.begin(), texts.end()});
}

/// What follows `prefix` in those of `events` that start with it, each once, in the order they first came.
std::vector<std::string> NamesAfter(const std::vector<std::string>& events, std::string_view prefix) {
    std::vector<std::string> names;
    for (const std::string& event : events) {
        if (!event.starts_with(prefix)) continue;
        std::string name = event.substr(prefix.size());
        if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

/// Boots the game once, just to leave a save whose next level is `level`.
void PrepareSave(Options options, int level) {
    options.shotFolder.clear();
    Session session(options);
    while (!session.Player() && session.Now() < kSecondsUntilStuck) session.RunFrame();
    if (!session.Player()) throw InvalidOperationError("The game did not boot.");

    AGameContext& context = session.Flow()->Context();
    const ALevelSet& levels = context.GetLevelData();
    LevelId id = levels.ToNearestLevelId(LevelId::New(0, 0));
    for (int skipped = 1; skipped < level; ++skipped) levels.TryIncreaseLevel(id);
    context.GameProgressValue().SetNextLevelToPlay(id);
    context.SaveProgress();
}

/// What was logged, for a report.
struct Lines {
    std::vector<std::string> errors, warnings;

    /// Empties `more` into these.
    void Take(Lines& more) {
        std::ranges::move(std::exchange(more.errors, {}), std::back_inserter(errors));
        std::ranges::move(std::exchange(more.warnings, {}), std::back_inserter(warnings));
    }
};

/// The levels that the flow opens, in order, each with what was logged while it was the last one opened. It watches
/// every frame, also while the pilot is still busy with the menus that follow a level: meanwhile the next level may
/// open, fail to load and be passed over for the one after it.
class Openings {
public:
    struct Level {
        int number = 0;
        std::string name;
        /// The player that a run saw start it; empty until then.
        ObjectId player;
        Lines lines;
    };

    explicit Openings(Session& session) : _session(session), _watch(session.afterFrame.Add([this] { Watch(); })) {}
    ~Openings() { _session.afterFrame.Remove(_watch); }

    /// Oldest first; the last is the one that the flow opened last.
    std::deque<Level>& Levels() { return _levels; }
    /// What was logged before the first level opened: the boot's, and that of a boot that only prepared the save.
    Lines& BeforeTheFirst() { return _beforeTheFirst; }

    /// Gives what was logged since the last call to the level opened last.
    void Collect() {
        Lines logged{_session.TakeErrors(), _session.TakeWarnings()};
        (_levels.empty() ? _beforeTheFirst : _levels.back().lines).Take(logged);
    }

private:
    void Watch() {
        Collect();
        MenuManager* flow = _session.Flow();
        const std::string name = flow ? flow->LastOpenedLevelName() : "";
        if (name.empty()) return;
        const int number = flow->Context().LastOpenedLevelNumber().value_or(0);
        if (_levels.empty() || _levels.back().number != number || _levels.back().name != name)
            _levels.push_back({.number = number, .name = name});
    }

    Session& _session;
    EventToken _watch;
    std::deque<Level> _levels;
    Lines _beforeTheFirst;
};

/// Plays one level, from the start of its loading through the menus that follow it, and measures it.
class LevelRun {
public:
    LevelRun(Session& session, Openings& openings)
        : _session(session),
          _openings(openings),
          _watch(session.afterFrame.Add([this] { Watch(); })),
          _hadFlow(session.Flow() != nullptr) {
        _session.TakeDrawCalls();
        _session.TakeMenuDrawCalls();
    }
    ~LevelRun() { _session.afterFrame.Remove(_watch); }

    /// Whether it was won. The same player plays every level, and remembers what it has bought.
    bool Play(Pilot& pilot) {
        const double end = _session.Now() + kSecondsUntilStuck;
        while (!_isLost && !_isUnloadable && !(_isWon && !_player) && _session.Now() < end) pilot.Act();
        _isStuck = !_isLost && !_isUnloadable && (!_isWon || _player);
        return !_isLost && !_isUnloadable && !_isStuck;
    }

    /// Takes what was logged since the last report, up to the opening of the next level.
    Json Report() {
        TakeLines();
        Json report = Json::Object();
        report.Set("level", _number);
        report.Set("name", _name);
        report.Set("outcome", _isUnloadable ? "unloadable" : _isStuck ? "stuck" : _isLost ? "lost" : "won");
        report.Set("seconds", Rounded(_seconds));
        report.Set("coins", _session.Flow() ? Progress().TotalScore() : 0);
        const std::vector<std::string> events = _session.TakeEvents();
        report.Set("events", ToJson(events));
        std::vector<std::string> stations = NamesAfter(events, "Fatality_");
        if (_trafficKilled) stations.emplace_back("Traffic");
        report.Set("stations", ToJson(stations));
        std::vector<std::string> weapons = NamesAfter(events, "used_");
        for (const std::string& carried : _carried) {
            if (std::ranges::find(weapons, carried) == weapons.end()) weapons.push_back(carried);
        }
        report.Set("weapons", ToJson(weapons));
        report.Set("props", ToJson(_props));
        report.Set("errors", ToJson(_lines.errors));
        report.Set("warnings", ToJson(_lines.warnings));
        report.Set("hash", _hash.ToString());
        report.Set("max_joint_gap", Rounded(_widestGap / kFigureHeight, 10000));
        report.Set("load_ms", Rounded(_loadMilliseconds));
        report.Set("frame_ms_p50", Rounded(Percentile(_frameMilliseconds, 0.5)));
        report.Set("frame_ms_p99", Rounded(Percentile(_frameMilliseconds, 0.99)));
        report.Set("memory_mb", Rounded(ResidentMegabytes(), 10));
        if (const std::vector<int> drawCalls = _session.TakeDrawCalls(); !drawCalls.empty()) {
            report.Set("draw_calls_p50", Percentile({drawCalls.begin(), drawCalls.end()}, 0.5));
            report.Set("draw_calls_max", std::ranges::max(drawCalls));
        }
        if (const std::vector<int> drawCalls = _session.TakeMenuDrawCalls(); !drawCalls.empty()) {
            report.Set("menu_draw_calls_max", std::ranges::max(drawCalls));
        }
        return report;
    }

    bool HadErrors() const { return !_lines.errors.empty(); }

private:
    AGameProgress& Progress() const { return _session.Flow()->Context().GameProgressValue(); }

    void TakeLines() {
        std::deque<Openings::Level>& levels = _openings.Levels();
        _openings.Collect();
        _lines.Take(_openings.BeforeTheFirst());
        if (levels.empty()) return;
        _lines.Take(levels.front().lines);
        // The next run starts from the level after an unloadable one; a started one takes lines until the next opens.
        if (_isUnloadable) levels.pop_front();
    }

    void Watch() {
        if (_player.IsEmpty()) return WatchLoading();
        if (!_player) return;
        _frameMilliseconds.push_back(_session.LastFrameMilliseconds());
        _isLost |= dynamic_cast<LevelFailMenu*>(_session.Flow()->TopMenu()) != nullptr;
        if (_isWon) return;

        _seconds += Time::Delta();
        MeasureJoints();
        NoteWeapon();
        NoteProp();
        NoteTrafficKills();
        _isWon = _session.Flow()->CurrentResults().MergedResult != nullptr;
        if (_isWon) HashOutcome();
    }

    void WatchLoading() {
        // The frame that brings the flow controller to life is the boot's: the level's loading starts after it.
        const bool hadFlow = std::exchange(_hadFlow, _session.Flow() != nullptr);
        if (hadFlow) _loadMilliseconds += _session.LastFrameMilliseconds();

        std::deque<Openings::Level>& levels = _openings.Levels();
        BaseLevelPlayer* player = _session.Player();
        // The level of the last report is done with once another opens, or it opens again with a player of its own.
        // What was logged about it since that report goes in this one.
        while (!levels.empty() && !levels.front().player.IsEmpty()) {
            Openings::Level& played = levels.front();
            const bool isReopened = levels.size() == 1 && player && player->Id() != played.player;
            if (levels.size() == 1 && !isReopened) return;
            if (isReopened) levels.push_back({.number = played.number, .name = played.name});
            _lines.Take(played.lines);
            levels.pop_front();
        }
        if (levels.empty()) return;
        Openings::Level& level = levels.front();
        _number = level.number;
        _name = level.name;
        // A level that cannot be loaded is passed over: the flow has opened another without starting this one.
        if (levels.size() > 1) {
            _isUnloadable = true;
            return;
        }
        if (!player) return;
        _player = *player;
        level.player = player->Id();
    }

    /// The widest gap that the solver leaves in the joints of figures moving on their own or in the hand. A figure
    /// that a station or hazard has taken (busy, or in a mode of its own), or whose limbs one holds, is pulled apart on
    /// purpose there.
    ///
    /// Joints close at a limited speed, so a figure that has been let go is left out until they have closed again, for
    /// a second at most.
    void MeasureJoints() {
        for (Kolvark::HoldableCharacter* character : _player->GetComponentsInChildren<Kolvark::HoldableCharacter>()) {
            if (character->AreLimbsHeld()) {
                _pulledApart[character] = _seconds;
                continue;
            }
            const Kolvark::HoldableCharacter::Mode mode = character->CurrentMode();
            if (mode != Kolvark::HoldableCharacter::Mode::Normal && mode != Kolvark::HoldableCharacter::Mode::Carried)
                continue;
            Puppet* puppet = character->ragdoll ? character->ragdoll->puppet.Get() : nullptr;
            if (!puppet || !puppet->IsActiveAndEnabled()) continue;
            float widest = 0;
            for (const Muscle& muscle : puppet->Muscles()) {
                if (muscle.ParentIndex() < 0 || muscle.IsSevered() || !muscle.joint) continue;
                widest = std::max(widest, muscle.joint->Gap());
            }
            const auto pulled = _pulledApart.find(character);
            if (pulled != _pulledApart.end()) {
                if (widest > kClosedGap * kFigureHeight && _seconds - pulled->second < kSecondsToClose) continue;
                _pulledApart.erase(pulled);
            }
            _widestGap = std::max(_widestGap, widest);
        }
    }

    /// A weapon that the hand picked up on the course is used without the menu.
    void NoteWeapon() {
        const auto* hand = _player->GetComponentInChildren<Kolvark::HandCharacter>();
        const Kolvark::BaseCarryWeapon* weapon = hand ? hand->EquippedWeapon() : nullptr;
        if (weapon && std::ranges::find(_carried, weapon->Name()) == _carried.end()) _carried.push_back(weapon->Name());
    }

    /// Things other than figures that the hand picked up, by kind.
    void NoteProp() {
        const auto* hand = _player->GetComponentInChildren<Kolvark::HandCharacter>();
        const Kolvark::Holdable* held = hand ? hand->joint.Holded() : nullptr;
        if (!held || dynamic_cast<const Kolvark::HoldableCharacter*>(held)) return;
        const std::string& kind = held->Reflect().type->name;
        if (std::ranges::find(_props, kind) == _props.end()) _props.push_back(kind);
    }

    /// A road's traffic is no station and says nothing when it kills: an enemy that dies against one of its cars is
    /// counted as its.
    void NoteTrafficKills() {
        constexpr float kContact = 3;
        std::vector<Ref<Kolvark::HoldableCharacter>> alive;
        for (Kolvark::HoldableCharacter* character : _player->GetComponentsInChildren<Kolvark::HoldableCharacter>()) {
            if (!character->IsDead()) {
                alive.emplace_back(character);
                continue;
            }
            if (_trafficKilled || std::ranges::find(_alive, Ref(*character)) == _alive.end()) continue;
            const Vector3 hip = character->bodyReferences.Hip().Position();
            for (const Kolvark::HighwayCPI* traffic : _player->GetComponentsInChildren<Kolvark::HighwayCPI>()) {
                for (Collider* car : traffic->GetComponentsInChildren<Collider>()) {
                    if (car->IsActiveAndEnabled() && Distance(car->ClosestPoint(hip), hip) < kContact)
                        _trafficKilled = true;
                }
            }
        }
        _alive = std::move(alive);
    }

    void HashOutcome() {
        for (const Rigidbody* body : _player->GetComponentsInChildren<Rigidbody>()) _hash.Add(body->GetPose());
        AGameContext& context = _session.Flow()->Context();
        context.GetGameProgress()->Flush();  // Saves are written in the background.
        try {
            _hash.Add(Files::Read(Engine::Settings().dataFolder / context.saveFile));
        } catch (const IoError&) {
            // A save that the game could not write; it has logged why.
        }
    }

    Session& _session;
    Openings& _openings;
    EventToken _watch;
    bool _hadFlow;
    Ref<BaseLevelPlayer> _player;
    bool _isWon = false, _isLost = false, _isStuck = false, _isUnloadable = false;
    Lines _lines;

    int _number = 0;
    std::string _name;
    double _seconds = 0;
    Hash _hash;
    float _widestGap = 0;
    /// Figures whose limbs something held, with when it last did.
    std::unordered_map<const Kolvark::HoldableCharacter*, double> _pulledApart;
    std::vector<std::string> _carried;
    std::vector<std::string> _props;
    std::vector<Ref<Kolvark::HoldableCharacter>> _alive;
    bool _trafficKilled = false;
    double _loadMilliseconds = 0;
    std::vector<double> _frameMilliseconds;
};

}  // namespace

bool Play(const Options& options, int first, int last) {
    if (last < first) throw ArgumentError("The last level comes before the first.");
    // A folder that cannot be read may hold a save, which would have the game start elsewhere.
    std::error_code unreadable;
    if (first > 1 || !std::filesystem::is_empty(options.dataFolder, unreadable) || unreadable)
        PrepareSave(options, first);

    Session session(options);
    Openings openings(session);
    bool isClean = true;
    Pilot pilot(session);
    for (int level = first; level <= last; ++level) {
        LevelRun run(session, openings);
        const bool won = run.Play(pilot);
        fmt::print("{}\n", run.Report().Dump());
        std::fflush(stdout);
        if (!won) return false;
        isClean &= !run.HadErrors();
    }
    return isClean;
}

}  // namespace Varkel::Playtest
