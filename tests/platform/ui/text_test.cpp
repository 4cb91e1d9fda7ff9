/*
 * Checks text from markup to measured label: ParseRichText turns a string into styled symbols,
 * TextLayout arranges these in a given room, and Label reports the bounds that result. Set joins
 * the first two steps without a menu.
 */
#include <gmock/gmock.h>

#include "platform/ui/text/font.h"
#include "platform/ui/text/font_library.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/widgets/label.h"
#include "support/test_menu.h"

namespace Varkel {
namespace {

using MenuText = MenuTest;

TextLayout Set(std::string_view text, const TextLayout::Options& options) {
    return TextLayout::Arrange(*Engine::Get<FontLibrary>().Find("Quicksand-Bold"), ParseRichText(text), options);
}

TEST_F(MenuText, TagsStyleWhatTheyEncloseAndAnythingElseStaysText) {
    const auto symbols = ParseRichText("a<color=#FF0000><size=50%>é</size></color><sprite=coin><br>");
    ASSERT_EQ(symbols.size(), 4u);
    EXPECT_EQ(symbols[1].character, U'é');
    EXPECT_EQ(symbols[1].color, kRed);
    EXPECT_EQ(symbols[1].scale, 0.5f);
    EXPECT_EQ(symbols[2].sprite, "icons/coin");
    // The closing tags have ended both styles, so the sprite is back to no color and full scale.
    EXPECT_TRUE(!symbols[2].color && symbols[2].scale == 1);
    EXPECT_EQ(symbols[3].character, U'\n');

    for (const std::string_view literal : {"1 < 2", "<color=#GGGGGG>", "</size>", "<size=%>", "<>", "\xC3", "\x80z"}) {
        // Each byte has to give one symbol, even a UTF-8 lead byte with nothing after it or a
        // stray continuation byte.
        EXPECT_EQ(ParseRichText(literal).size(), literal.size()) << literal;
    }
}

TEST_F(MenuText, WrapsAtSpacesAndBreaksAWordOnlyWhenItMayNotShrink) {
    const float word = Set("hand", {}).size.x;
    const Vector2 room(word * 1.5f, 1000);
    const TextLayout wrapped = Set("hand hand\n\nhand", {.room = room, .wrap = true});
    // The first line wraps at its space, and the empty line between the two breaks counts too.
    EXPECT_EQ(wrapped.lineCount, 4);
    EXPECT_FLOAT_EQ(wrapped.size.x, word);

    EXPECT_EQ(Set("handhand", {.room = room, .wrap = true}).lineCount, 2);
    const TextLayout shrunk = Set("handhand", {.room = room, .wrap = true, .fit = true});
    EXPECT_EQ(shrunk.lineCount, 1);
    // Two words' width has to fit in one and a half: 1.5 / 2 = 0.75, so 48 becomes 36.
    EXPECT_NEAR(shrunk.fontSize, 48 * 0.75f, 0.1f);
}

TEST_F(MenuText, BoundsFollowTheTextAndStayWithinThePaddedBox) {
    Show(
        R"("L": { "rect": { "size": [400, 100] }, "label": { "text": "Go", "align": "Left", "padding": [20, 0, 0, 0] } })");
    Label& label = Get<Label>("L");
    // The box runs from -200 to 200 about its middle, and the left padding of 20 moves the text to
    // -180.
    EXPECT_EQ(label.TextBounds().x, -180);
    EXPECT_LT(label.TextBounds().width, 100);

    label.text = "A far longer text than the box was ever made for, by a good margin";
    // The padding leaves 380 of the 400 units; the lower limit shows that the text makes use of
    // them.
    EXPECT_THAT(label.TextBounds().width, testing::AllOf(testing::Gt(300), testing::Le(381)));
    EXPECT_LE(label.TextBounds().height, 100.1f);
}

TEST_F(MenuText, AMissingFontIsReportedOnceAndTheDefaultStandsIn) {
    Show(R"("A": { "label": { "text": "Go", "font": "Nowhere" } }, "B": { "text": "Go" })");
    EXPECT_EQ(Get<Label>("A").TextBounds(), Get<Label>("B").TextBounds());
    // Equal bounds would prove nothing if both were empty.
    EXPECT_GT(Get<Label>("A").TextBounds().width, 0);
    EXPECT_EQ(engine.TakeErrors("Nowhere"), 1);
}

}  // namespace
}  // namespace Varkel
