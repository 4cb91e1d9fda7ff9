/*
 * Boots the game in several ways and checks what is shown, saved and called, and in which order.
 * Some tests use a bare TestEngine to watch the boot itself frame by frame, others a TestGame that
 * has already come up and can be restarted. A restart is how the tests tell what was really stored
 * from what was merely held in memory.
 */
#include "core/loading/async_operation_group.h"
#include "flow/context/audio_mixer_control.h"
#include "flow/context/intro_scene_manager.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/game_over_menu.h"
#include "platform/animation/video_player.h"
#include "platform/audio/audio_mixer.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/describe.h"
#include "support/test_game.h"

namespace Varkel {

/// Notes the steps of a boot in the order they reach it.
class BootWitness : public Behaviour, public IGameContextExtension, public AGameContext::ILoadingHandler {
    VARKEL_TYPE(BootWitness, Behaviour);

    // A type of its own, because Engine::Get finds its object by type. The witness and the test
    // thereby share one list without knowing each other.
    struct Steps : std::vector<std::string> {};

    void HandleLoading(AsyncOperationGroup& group) override {
        Engine::Get<Steps>().push_back(fmt::format("loading {}", group.OperationCount()));
        // Runs when the whole group is done, so "loaded" lands behind whatever was noted in the
        // meantime.
        group.OnCompleted.Add([](AsyncOperationGroup&) { Engine::Get<Steps>().push_back("loaded"); });
    }

    void Init(AGameContext&) override { Engine::Get<Steps>().push_back("extension"); }
};

VARKEL_FIELDS(BootWitness);

namespace {

using testing::ElementsAre;

constexpr const char* kStraightIn = "samples/flow/scene_without_main_menu";

TEST(Boot, TheIntroHoldsTheGameBackUntilItsFilmEnds) {
    TestEngine engine({.scenes = {"scenes/intro", kStraightIn}});
    Scene::Load(0);
    engine.RunSeconds(0.8f);
    EXPECT_EQ(Scene::ActiveIndex(), 0);

    ASSERT_TRUE(engine.RunUntil([] { return TestPointer::CanTap("Pause"); }, 3));
    EXPECT_TRUE(Scene::FindByName("player: first"));
    EXPECT_FALSE(Scene::FindFirst<AGameContext>()->TestMode());
    EXPECT_EQ(Engine::Current().targetFrameRate, 120);
}

TEST(Boot, AFilmThatFailsGivesWayToTheFallbackPictureIfThereIsOne) {
    for (const bool hasPicture : {true, false}) {
        TestEngine engine({.scenes = {"scenes/intro", kStraightIn}});
        Scene::Load(0);
        // Replaced after the scene has loaded but before a frame has run, so that the film fails
        // from the start.
        Scene::FindFirst<VideoPlayer>()->frames = {"intro/missing"};
        if (!hasPicture) Scene::FindFirst<IntroSceneManager>()->fallbackImage = nullptr;

        engine.RunSeconds(0.9f);
        EXPECT_EQ(engine.Count("[VideoPlayer] Play Movie Error: "), 1);
        // The picture holds the intro for longer than 0.9 seconds but less than 1.2. Without it
        // the next scene is already active at the first look.
        EXPECT_EQ(Scene::ActiveIndex(), hasPicture ? 0 : 1);
        EXPECT_EQ(Scene::FindByName("Fallback Image") != nullptr, hasPicture);
        engine.RunSeconds(0.3f);
        EXPECT_EQ(Scene::ActiveIndex(), 1);
    }
}

TEST(Boot, AWinIsBankedSavedAndFollowedByTheNextLevelAlsoAfterARestart) {
    TestGame game(kStraightIn);
    EXPECT_EQ(game.TextOf("Level"), "LEVEL 1");
    game.Win(30, 2);
    ASSERT_TRUE(game.Top<GameOverMenu>());
    // The game over menu stands alone, so the HUD has left the stack.
    EXPECT_EQ(game.Flow().Menus().size(), 1u);
    EXPECT_EQ(game.TextOf("Panel/Score"), "+30");
    EXPECT_EQ(game.TextOf("Coins"), "30");
    EXPECT_GT(Scene::FindByName("Confetti")->GetComponent<ParticleSystem>()->ParticleCount(), 0);

    game.Tap("Next");
    EXPECT_TRUE(game.Top<GameHud>());
    EXPECT_EQ(game.Flow().LastOpenedLevelName(), "second");

    // Level, score and challenge below must now come from what was saved.
    game.Restart();
    EXPECT_EQ(game.TextOf("Level"), "LEVEL 2");
    EXPECT_EQ(game.Progress().TotalScore(), 30);
    EXPECT_EQ(game.Progress().BestChallenge(LevelId::New(0, 0, 0)), 2);
}

TEST(Boot, ExtensionsAndTheLoadingHandlerHearBeforeTheHandOverAndListenersAfterIt) {
    TestEngine engine;
    // The component is added to the loaded template itself. The context instantiates the same path
    // on awake, so its copy brings the witness along.
    Assets::Load<SceneObject>("templates/flow/services").AddComponent<BootWitness>();
    auto& context = engine.Spawn<AGameContext>(R"({ "components": { "BootWitness": {}, "GameContext": {
        "levelData": "samples/flow/levels", "menuManagerRes": "samples/flow/controller",
        "instantiateOnAwake": ["templates/flow/services"], "initialLoadingHandler": "." } } })");
    auto& steps = Engine::Get<BootWitness::Steps>();
    const auto listen = [&](MenuManager& flow) { steps.push_back(flow.TopMenu() ? "started" : "too early"); };
    // Asked before any frame has run, so the listener has to be kept until the flow has a top
    // menu. Called at once it would note "too early".
    context.GetMenuManagerSafe(listen);
    EXPECT_TRUE(context.TestMode());

    engine.RunFrames(5);
    // The flow is up by now, so this listener is answered at once and adds the second "started".
    context.GetMenuManagerSafe(listen);
    EXPECT_THAT(steps, ElementsAre("loading 2", "extension", "loaded", "started", "started"));
}

TEST(Boot, ALevelStandingInTheScenePlaysWithoutTheFlow) {
    TestGame game({.beforeBoot = [] {
        const Json standing =
            Json::Parse(R"({ "components": { "BaseLevelPlayer": { "level": "samples/flow/levels/first" } } })");
        // Has to outlive the scene change of the boot, or the flow would find no level standing
        // there.
        Instantiate(dynamic_cast<SceneObject&>(Assets::LoadInline(standing))).KeepAcrossScenes();
    }});
    auto& player = *Scene::FindFirst<BaseLevelPlayer>();
    EXPECT_TRUE(game.Context().TestMode());
    EXPECT_EQ(player.TotalScore(), 50);

    player.SetScore(5);
    player.FinishGame(true, 0);
    game.RunSeconds(1);
    EXPECT_FALSE(game.Flow().TopMenu());
    // The win had a score of 5, yet nothing is banked for a level that the flow did not open.
    EXPECT_EQ(game.Progress().TotalScore(), 0);
}

TEST(Boot, VolumesReachTheMixerAndSurviveARestartUnlessSetRaw) {
    TestGame game;
    game.Context().audioControl->SetMaster(0);
    game.Context().audioControl->SetMusic(0.5f);
    // Set raw, the value is not stored, so after the restart this channel is back at 0 instead of
    // -20.
    game.Context().audioControl->SetFXRaw(-20);
    EXPECT_EQ(game.Progress().GetFloat("audio:Master", 1), 0);

    game.Restart();
    const auto& mixer = Assets::Load<AudioMixer>("sounds/mixer");
    EXPECT_TRUE(game.Context().audioControl->IsLoaded());
    // Silence is held at a floor of -80 decibels, as the logarithm of 0 has no value. Half volume
    // gives 20 * log10(0.5), about -6.02.
    EXPECT_NEAR(*mixer.GetFloat("Master"), -80, 0.01);
    EXPECT_NEAR(*mixer.GetFloat("Music"), -6.02, 0.01);
    EXPECT_NEAR(*mixer.GetFloat("FX"), 0, 0.001);
}

}  // namespace
}  // namespace Varkel
