/*
 * Plays one small level from the start menu to the win: the hand stays at z 0 until the press,
 * passes 5 within the second after it, and the win brings up the game over menu.
 */
#include "flow/menus/game_over_menu.h"
#include "support/test_kolvark.h"
#include "support/test_screen.h"
namespace Varkel::Kolvark {
TEST(Game, Smoke) {
    TestKolvark game(R"({ "enemy": { "template": "templates/characters/enemy", "position": [3, 0, 22] } })");
    TestScreen screen({540, 960});
    game.RunSeconds(2.5);
    screen.Draw();
    game.TapToPlay();
    game.RunSeconds(0.5);
    EXPECT_NEAR(game.Hand().Body().Position().z, 0, 0.1);
    game.Press();
    game.RunSeconds(1);
    EXPECT_GT(game.Hand().Body().Position().z, 5);
    game.Game().WinGameDirect();
    game.AwaitMenu<GameOverMenu>();
}
}  // namespace Varkel::Kolvark
