/*
 * Plays a sequence of pictures twice, once whole and once with a third picture that does not
 * exist, and checks the sprite on screen as time passes and that a single outcome is reported.
 */
#include "platform/animation/video_player.h"

#include "platform/render/sprite.h"
#include "platform/ui/widgets/image.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

TEST(VideoPlayer, ShowsEachFrameInTurnAndEndsOrFailsOnce) {
    for (const bool isWhole : {true, false}) {
        TestEngine engine;
        auto& player = engine.Spawn<VideoPlayer>(R"({ "components": { "Image": {},
            "VideoPlayer": { "framesPerSecond": 2, "frames": ["icons/coin", "icons/key"] } } })");
        if (!isWhole) player.frames.push_back("icons/lost");
        std::vector<std::string> outcomes;
        player.Ended.Add([&] { outcomes.push_back("ended"); });
        player.Failed.Add([&](const std::string& reason) { outcomes.push_back(reason); });

        for (const char* frame : {"icons/coin", "icons/key"}) {
            // At 2 pictures a second each lasts 0.5 s, so the checks at 0.4 s and 0.8 s fall
            // within the first and the second.
            engine.RunSeconds(0.4f);
            EXPECT_EQ(player.screen->sprite, &Assets::Load<Sprite>(frame));
        }
        EXPECT_TRUE(outcomes.empty());
        // Runs far past the last picture, so that a repeated report would show up as a second
        // entry.
        engine.RunSeconds(2);
        EXPECT_THAT(outcomes, testing::ElementsAre(isWhole ? "ended" : "There is no picture icons/lost."));
    }
}

}  // namespace
}  // namespace Varkel
