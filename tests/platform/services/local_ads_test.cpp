#include "platform/services/local_ads.h"

#include "platform/reflect/describe.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = LocalAds::Outcome;

class LocalAdsTest : public testing::Test {
protected:
    LocalAdsTest() {
        ads.onRewardedOpened.Add([this] { heard.push_back("opened"); });
        ads.onRewardedResult.Add([this](AdMediation::RewardedResult result) { heard.push_back(EnumName(result)); });
        ads.onRewardedClosed.Add([this] { heard.push_back("closed"); });
        ads.onInterstitialOpened.Add([this] { heard.push_back("break"); });
        ads.onInterstitialClosed.Add([this] { heard.push_back("break over"); });
        ads.Initialize("key");
        // An ad is not there as soon as Initialize returns; it takes a frame.
        EXPECT_FALSE(ads.IsRewardedVideoAvailable());
        engine.RunFrame();
    }

    std::vector<std::string> Heard() {
        // Events come in later frames and not from within the call that causes them, so frames
        // must run before the list is taken.
        engine.RunFrames(3);
        return std::exchange(heard, {});
    }

    // Members are built in this order: finger needs the engine, and ads is fetched from it. As
    // heard comes first it is destroyed last, and so outlives the handlers that write to it.
    std::vector<std::string> heard;
    TestEngine engine;
    TestPointer finger{engine};
    LocalAds& ads = Engine::Get<LocalAds>();
};

TEST_F(LocalAdsTest, EveryOutcomeComesLaterEndsWithClosedAndLeavesTheNextAdReady) {
    const std::pair<Outcome, std::vector<std::string>> cases[] = {{Outcome::Finish, {"opened", "Finished", "closed"}},
                                                                  {Outcome::Skip, {"opened", "Skipped", "closed"}},
                                                                  {Outcome::Fail, {"Failed", "closed"}}};
    for (const auto& [outcome, events] : cases) {
        ads.Script(outcome);
        ads.ShowRewardedVideo();
        // No event may come from within ShowRewardedVideo, but the ad counts as used at once.
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_FALSE(ads.IsRewardedVideoAvailable());
        EXPECT_EQ(Heard(), events);
        EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    }
    ads.hasFill = false;
    ads.ShowRewardedVideo();
    EXPECT_THAT(Heard(), ElementsAre("Failed", "closed"));
}

TEST_F(LocalAdsTest, TheCardHoldsTheGameAndPaysOnlyWhenItsCountdownHasEnded) {
    Time::SetScale(0.5f);
    for (const auto& [seconds, button, result] : {std::tuple(2.5f, "CloseAd", "Skipped"), {3.1f, "Done", "Finished"}}) {
        ads.ShowRewardedVideo();
        // Runs in real time, as the card has set the scale to 0. The countdown is still going at
        // 2.5 seconds and over at 3.1, hence the different buttons.
        engine.RunSeconds(seconds);
        EXPECT_EQ(Time::Scale(), 0);
        finger.Tap(button);
        EXPECT_THAT(Heard(), ElementsAre("opened", result, "closed"));
        // Closing brings back the scale from before the card, not simply 1.
        EXPECT_EQ(Time::Scale(), 0.5f);
    }
}

TEST_F(LocalAdsTest, AnInterstitialIsLoadedOnceAndABannerNeverTakesATap) {
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.LoadInterstitial();
    ads.ShowInterstitial();
    EXPECT_THAT(Heard(), ElementsAre("break"));
    Time::SetScale(2);  // As a level that starts behind the card may.
    finger.Tap("CloseAd");
    EXPECT_THAT(Heard(), ElementsAre("break over"));
    // A scale set while the card was open stays; going back to the earlier one would undo what the
    // game has chosen since.
    EXPECT_EQ(Time::Scale(), 2);
    // Ready again without a second LoadInterstitial.
    EXPECT_TRUE(ads.IsInterstitialReady());

    // Places a button at the bottom edge, to see whether it can still be tapped while the banner
    // is shown.
    engine.Spawn(R"({ "extends": "templates/ui/canvas", "children": { "Low": { "extends": "templates/ui/button",
                      "rect": { "anchor": "Bottom", "position": [0, 40], "size": [600, 60] } } } })");
    ads.ShowBanner();
    engine.RunFrame();
    EXPECT_TRUE(ads.IsBannerShown() && TestPointer::CanTap("Low"));
    ads.DestroyBanner();
    EXPECT_FALSE(ads.IsBannerShown());
}

}  // namespace
}  // namespace Varkel
