/*
 * Follows turns through the messages they post, the state of the turn and the money that changes
 * hands. Roll plays a chosen throw and LandOn brings the current player to a square. Several steps
 * share one board, so each starts from the state that the step before has left.
 */
#include "support/TestBoard.h"

namespace vc {
namespace {

using namespace testing;

using EState = TurnManager::EState;

TEST(Turn, GoesFromTheRollToTheNextPlayer) {
    using enum EMessage;
    TestBoard board;
    MessageRecorder messages({BeforeRollDice, DiceRollCompleted, BeforePlayerMoveByDiceResults, LandFreePropertyReached,
                              LandReached, BeforeTurnEnd});
    EXPECT_TRUE(board.Turn().CanRoll());
    board.Roll(1, 2);
    EXPECT_EQ(board.Turn().State(), EState::End);
    board.EndTurn();
    // Checks that each message comes exactly once with its values, but not their order. The throw
    // of 3 ends on a street that nobody owns.
    EXPECT_THAT(messages.Take(), UnorderedElementsAre("BeforeRollDice", "DiceRollCompleted(3, False)",
                                                      "BeforePlayerMoveByDiceResults(3, 0)", "LandFreePropertyReached",
                                                      "LandReached", "BeforeTurnEnd"));
    EXPECT_EQ(board.CurPlayer().ID(), Red);
    EXPECT_TRUE(board.Turn().CanRoll());
}

TEST(Turn, TwoDoublesRollAgainAndTheThirdGoesToJailWithoutMoving) {
    TestBoard board;
    for (int roll = 0; roll < 2; ++roll) {
        board.Roll(5, 5);
        EXPECT_EQ(board.Turn().State(), EState::Roll);
    }
    // Recording starts after two doubles, with Blue on square 20. The third must post neither a
    // step nor a change of money, so Blue reaches jail on 10 without pay for the start.
    MessageRecorder steps({EMessage::PlayerStepStarted, EMessage::PlayerMoneyValueChanged});
    board.Roll(1, 1);
    EXPECT_THAT(steps.Take(), IsEmpty());
    EXPECT_TRUE(board.Player(Blue).InJail());
    EXPECT_EQ(board.Player(Blue).LandId(), 10);

    board.RunFor(1);
    EXPECT_EQ(board.CurPlayer().ID(), Red) << "a person's turn in jail ends by itself";
}

TEST(Turn, TheDoublesOfALostPlayerAreNotTheNextPlayers) {
    TestBoard board("HHH");
    board.Roll(5, 5);
    board.Roll(5, 5);
    board.CurPlayer().SendBunkruptMsg();
    // This is Red's first double. If Blue's two still counted, it would be the third and send Red
    // to jail.
    board.Roll(5, 5);
    EXPECT_FALSE(board.Player(Red).InJail());
    EXPECT_EQ(board.Turn().State(), EState::Roll);
}

TEST(Landing, PaysAndChargesByTheSquare) {
    const struct {
        const char* what;
        // The landing square, the change in Blue's money and the change in Red's.
        int square, change, redsChange;
    } cases[] = {
        {"stopping on the start", 0, 300, 0},
        {"passing the start", 1, 200, 0},
        {"first tax", 4, -200, 0},
        {"second tax", 38, -100, 0},
        {"visiting", 10, 0, 0},
        {"parking", 20, 0, 0},
        {"own square", 6, 0, 0},
        {"street", 24, -30, 30},
        {"mortgaged", 16, 0, 0},
        {"utility", 12, -12, 12},
        {"transports", 25, -50, 50},
        {"police", 30, 0, 0},
    };
    TestBoard board;
    board.Give(Blue, {6});
    // Red's two transports, 15 and 25, make the rent 50. The single utility costs 4 x 3 = 12 for a
    // throw of 3.
    board.Give(Red, {12, 15, 16, 24, 25});
    board.Property(16).SetMortgaged(true);
    // Blue stays the current player throughout, so the differences are taken anew for each row.
    // The police row comes last because it leaves Blue in jail, which the final checks rely on.
    for (const auto& [what, square, change, redsChange] : cases) {
        const int blue = board.Player(Blue).Money(), red = board.Player(Red).Money();
        board.LandOn(square);
        EXPECT_EQ(board.Player(Blue).Money() - blue, change) << what;
        EXPECT_EQ(board.Player(Red).Money() - red, redsChange) << what;
    }
    EXPECT_TRUE(board.Player(Blue).InJail());
    EXPECT_EQ(board.Player(Blue).LandId(), 10);
}

} // namespace
} // namespace vc
