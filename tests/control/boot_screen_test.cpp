/*
 * Boots the whole game and checks what the player meets on the way in: the loading screen with its
 * logo, and the music. Remote values are handed over before the boot because the screen's layout
 * depends on them. The music is followed from the silent start menu through a win into another
 * level.
 */
#include "control/services/bgm.h"
#include "control/services/initial_loading_canvas.h"
#include "control/services/show_logo.h"
#include "flow/menus/level_start_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

// Reads the object's own switch, whatever its parents' are. The loading screen is already off when
// its layouts are checked, so asking whether they are visible in the scene would hide which one
// was chosen.
bool ShownSelf(const Ref<SceneObject>& object) {
    return Ref(object)->ActiveSelf();
}

TEST(BootScreen, ShowsTheLayoutThatTheRemoteNumberChoosesBehindTheLogoAndGoesWhenLoaded) {
    for (const int type : {0, 2}) {
        SCOPED_TRACE(type);
        // The doubled braces are the formatter's way to write a single one, so type 2 gives {
        // "loading_type": 2 }.
        TestKolvark game(TestKolvark::Options{.remote = Format(R"({{ "loading_type": {0} }})", type)});
        // The search has to include inactive objects, since the screen has been switched off by
        // now.
        const auto& screen = *Ref(Scene::FindFirst<InitialLoadingCanvas>(Inactive::Include));
        const auto& logo = *Ref(Scene::FindFirst<ShowLogo>(Inactive::Include));
        EXPECT_EQ(ShownSelf(screen.v1), type == 0);
        EXPECT_EQ(ShownSelf(screen.v2), type != 0);
        EXPECT_FALSE(screen.GetSceneObject().ActiveSelf());  // The level has loaded.
        game.RunSeconds(1);
        EXPECT_FALSE(ShownSelf(logo.canvas));
        EXPECT_TRUE(ShownSelf(logo.grindleLoader));
    }
}

std::vector<AudioSource*> MusicPlaying() {
    std::vector<AudioSource*> playing;
    for (AudioSource* source : Scene::FindAll<AudioSource>()) {
        if (source->group == "Music" && source->IsPlaying()) playing.push_back(source);
    }
    return playing;
}

TEST(Music, StartsAtTheFirstTapToPlayAndPlaysOnThroughTheNextLevel) {
    TestKolvark game;
    const BGM& music = *Ref(game.Context().backgroundMusicManager);
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_FALSE(music.Playing());
    EXPECT_THAT(MusicPlaying(), testing::IsEmpty());
    game.TapToPlay();
    ASSERT_TRUE(music.Playing());
    const std::vector<AudioSource*> first = MusicPlaying();
    ASSERT_EQ(first.size(), 1u);

    game.Win();
    game.OpenLevel(LevelId::New(0, 1, 0));
    game.TapToPlay();
    // The lists hold pointers, so the very same source must still be playing, and alone; a new
    // source with the same tune would fail.
    EXPECT_EQ(MusicPlaying(), first);
}

}  // namespace
}  // namespace Varkel::Kolvark
