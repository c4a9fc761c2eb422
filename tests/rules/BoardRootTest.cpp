/*
 * Drives a whole board by key presses and simulated time to check pausing, the winner's reward and
 * leaving for the menu.
 */
#include "core/roots/LevelManager.h"
#include "core/roots/RootGame.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

TEST(BoardRoot, EscapePausesThePlayTimeButNotOverAPurchase) {
    TestBoard board;
    // One second short of five minutes, so ten seconds counted during the pause would be enough to
    // grant the reward.
    board.RunFor(299);
    board.PressKey(Key::Escape);
    EXPECT_TRUE(UI::IsPauseWnd());
    board.RunFor(10);
    EXPECT_FALSE(board.Root().CanGetWinnerReward());

    board.PressKey(Key::Escape);
    board.LandOn(6);
    EXPECT_TRUE(board.Root().CanGetWinnerReward());
    EXPECT_EQ(board.Root().PlayTimeInMinutes(), 5);
    board.PressKey(Key::Escape);
    EXPECT_TRUE(UI::IsLandWnd());
}

TEST(BoardRoot, LeavingInTheMiddleOfAMoveKeepsTheSave) {
    TestBoard board("HB");
    board.EndTurn();
    // A square other than 0 shows that the computer player's move has begun.
    ASSERT_TRUE(board.RunUntil([&] { return board.Player(Red).LandId() != 0; }));
    board.Root().GoToMenu();
    EXPECT_TRUE(board.RunUntil(LevelManager::IsMenuScene));
    EXPECT_TRUE(RootGame::SaveDataExistAndValid());
}

} // namespace
} // namespace vc
