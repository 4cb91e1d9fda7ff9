#pragma once

#include "flow/context/a_game_context.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"

namespace Varkel {

/// The game booted from a scene through its context and flow controller, with a finger to play it.
/// Whatever waits for something throws when that does not come.
class TestGame : public TestEngine {
public:
    /// A main menu, plain levels, a market and a challenge: see assets/samples/flow.
    static constexpr const char* kSampleScene = "samples/flow/scene";

    struct Options {
        std::string scene = kSampleScene;
        /// Runs on each fresh engine before the scene loads: the place to set remote values or script ads.
        std::function<void()> beforeBoot;
        /// Its `scenes` are replaced by `scene`.
        EngineSettings settings;
    };

    /// These return once the first screen has settled.
    explicit TestGame(std::string scene = kSampleScene) : TestGame(Options{std::move(scene)}) {}
    explicit TestGame(Options options);
    /// Quits and boots again on the same data folder. Nothing from the earlier run may be used afterwards.
    void Restart();

    AGameContext& Context() const { return *_context; }
    MenuManager& Flow() const { return *Ref(Context().GetMenuManager()); }
    AGameProgress& Progress() const { return Context().GameProgressValue(); }
    BaseLevelPlayer& Player() const { return *Ref(Flow().CurrentPlayer()); }

    /// The top menu if it is a `T`, else null.
    template <class T>
    T* Top() const {
        return dynamic_cast<T*>(Flow().TopMenu());
    }

    /// Runs until the flow controller has been idle, and its top menu at rest, for two frames.
    void Settle();

    /// Runs until a `T` is the top menu and has settled.
    template <class T>
    T& AwaitMenu(float timeoutSeconds = 10) {
        Await([this] { return Top<T>() && Flow().IsTopAndReady(Top<T>()); }, typeid(T).name(), timeoutSeconds);
        return *Top<T>();
    }

    /// Taps a button as soon as it can be pressed, and settles. See `TestPointer::Tap` for the path.
    void Tap(std::string_view pathEnd);
    /// Opens a level as the level select would, unlocked or not, and settles.
    void OpenLevel(LevelId id);
    /// Finishes the running level as won with this result, and settles on what follows.
    void Win(float score = 0, int challenge = 0);

    /// The text of the shown label whose path ends in these names.
    static std::string TextOf(std::string_view pathEnd);
    /// The lines of analytics.jsonl with this event name, over all runs on the data folder.
    static std::vector<Json> Events(std::string_view name);
    /// The event names that one service was sent, in order: "grindle", "mobile", "social", "attribution" or "review".
    static std::vector<std::string> EventNames(std::string_view service = "grindle");

    TestPointer finger{*this};

private:
    void Boot();
    void Await(const std::function<bool()>& done, std::string_view what, float timeoutSeconds = 10);

    std::function<void()> _beforeBoot;
    Ref<AGameContext> _context;
};

}  // namespace Varkel
