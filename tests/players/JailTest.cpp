/*
 * Plays turns that begin in jail and checks the three ways out: the dice, the fee and the card.
 * BeginInJail sets up the prisoner and brings the turn round to Blue; the tests then roll or send
 * the button messages and look at where Blue stands and whether Blue may roll again.
 */
#include "support/TestBoard.h"

namespace vc {
namespace {

using namespace testing;

using EState = TurnManager::EState;

/// Blue's turn begins in jail.
void BeginInJail(TestBoard& board, int failedAttempts) {
    board.Jail(Blue, failedAttempts);
    // With two seats, the first call passes the turn to Red and the second brings it back to Blue,
    // so the turn starts with the jail state already set.
    board.EndTurn();
    board.EndTurn();
}

TEST(Jail, ARollFreesByADoubleOrAfterThreeFailures) {
    // From square 10, a total of 10 leads to 20. A double that frees ends the movement for that
    // turn, but after three failures the turn is an ordinary one, so 5 and 5 earns another roll.
    const struct {
        int failedBefore, first, second, square;
        EState after;
    } cases[] = {{0, 4, 6, 10, EState::End},
                 {2, 4, 6, 10, EState::End},
                 {2, 5, 5, 20, EState::End},
                 {3, 4, 6, 20, EState::End},
                 {3, 5, 5, 20, EState::Roll}};
    for (const auto& [failedBefore, first, second, square, after] : cases) {
        TestBoard board;
        BeginInJail(board, failedBefore);
        EXPECT_EQ(board.Turn().Type() == TurnManager::EType::InJail, failedBefore < 3);
        board.Roll(first, second);
        const BoardPlayer& blue = board.Player(Blue);
        EXPECT_EQ(blue.LandId(), square);
        EXPECT_EQ(blue.InJail(), square == 10);
        EXPECT_EQ(blue.Jailer().InJailThrowAttempt(), blue.InJail() ? failedBefore + 1 : 0);
        EXPECT_EQ(board.Turn().State(), after);
        board.RunFor(3);
        // A failed roll passes the turn on by itself, while a freed Blue keeps it.
        EXPECT_EQ(board.CurPlayer().ID(), blue.InJail() ? Red : Blue);
    }
}

TEST(Jail, TheFeeIsPaidOnceAndLeavesAnOrdinaryTurn) {
    TestBoard board;
    BeginInJail(board, 1);
    board.Player(Blue).SetMoney(50);
    // Blue holds exactly one fee, so a second charge would show as -50.
    for (int press = 0; press < 2; ++press) Messenger::Notify(EInteraction::JailPayMoneyBtnPressed, 50);
    EXPECT_EQ(board.Player(Blue).Money(), 0);
    EXPECT_TRUE(board.Turn().CanRoll());
    board.Roll(5, 5);
    EXPECT_EQ(board.Turn().State(), EState::Roll);
}

TEST(Jail, OnlyTheCurrentPlayersCardIsUsed) {
    TestBoard board;
    board.Jail(Red);
    board.Player(Red).Jailer().AddJailFreeCard();
    BeginInJail(board, 0);
    Messenger::Notify(EInteraction::JailUseCardBtnPressed);
    EXPECT_TRUE(board.Player(Blue).InJail()) << "Blue has no card yet";

    board.Player(Blue).Jailer().AddJailFreeCard();
    Messenger::Notify(EInteraction::JailUseCardBtnPressed);
    EXPECT_FALSE(board.Player(Blue).InJail() || board.Player(Blue).HasJailFreeCard());
    EXPECT_TRUE(board.CardM().GetFreeCardById(1).Owner()->IsBank());
    EXPECT_TRUE(board.Player(Red).InJail() && board.Player(Red).HasJailFreeCard());
}

} // namespace
} // namespace vc
