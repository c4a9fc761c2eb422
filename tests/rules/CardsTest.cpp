/*
 * Puts chosen cards on top of a deck, lands a player on the matching square and checks money,
 * place and log. A card acts only when it is closed, or after a delay for a computer player, so
 * most tests go through Draw, which keeps the order of stacking, landing and closing. The deck
 * index of a card is also its row in the outcome tables.
 */
#include "harness/Throws.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using namespace testing;

enum ECardSquare { Chest = 17, FirstChance = 7, SecondChance = 22, ThirdChance = 36 };
// Indexes into the chance deck: row 3 of the chance table leads from 22 to the utility on 28, row
// 4 to the transport on 25, and row 7 gives the jail-free card.
constexpr int NearestUtility = 3, NearestTransport = 4, ChanceFreeCard = 7;

void Draw(TestBoard& board, int square, int card) {
    // The card must be on top before the landing, because the landing draws it.
    board.Stack(square == Chest ? board.CardM().ChestCards() : board.CardM().ChanceCards(), card);
    board.LandOn(square);
    board.CloseCard();
}

struct Outcome {
    // The change in Blue's money, the square where Blue ends, and the change for each rival, which
    // is checked on Green.
    int change, square, othersChange = 0;
};

// Blue has streets at the levels 2, 4 and 5, and two rivals.
void ExpectOutcomes(int square, const std::vector<Outcome>& outcomes) {
    // One board serves the whole deck, and Blue's turn never ends. Money is therefore compared
    // with its value just before each draw, not with the opening sum.
    TestBoard board("HHH");
    board.Give(Blue, {6, 8, 9});
    for (const auto& [id, level] : {std::pair(6, 2), {8, 4}, {9, 5}}) board.SetLevel(id, level);
    // The table needs a row for every card of the deck, since the card number indexes it directly.
    for (int card = 0; card < Deck::Size; ++card) {
        SCOPED_TRACE(card);
        const int blue = board.Player(Blue).Money(), green = board.Player(Green).Money();
        Draw(board, square, card);
        EXPECT_EQ(board.Player(Blue).Money() - blue, outcomes[card].change);
        EXPECT_EQ(board.Player(Blue).LandId(), outcomes[card].square);
        EXPECT_EQ(board.Player(Green).Money() - green, outcomes[card].othersChange);
        EXPECT_EQ(board.Player(Blue).InJail(), outcomes[card].square == 10);
        // A brace left in the log would be a placeholder that was never filled in.
        EXPECT_THAT(board.TakeLog(), Each(Not(HasSubstr("{"))));
        // Blue pays to leave jail so that the next card finds a free player. The payment follows
        // the money checks, and the next round reads new starting values.
        if (board.Player(Blue).InJail()) Messenger::Notify(EInteraction::JailPayMoneyBtnPressed, 50);
    }
    EXPECT_EQ(board.Player(Blue).FreeCards().size(), 1);
}

TEST(Cards, EveryChanceCardDoesWhatItSays) {
    // Money for the start is part of a row: the move from 22 to 11 passes it and earns 200,
    // stopping on 0 earns 300, and jail on 10 earns nothing. Row 8 goes back three squares to 19.
    // In row 14 Blue pays 100, which is 50 for each of two rivals.
    ExpectOutcomes(SecondChance, {{300, 0},
                                  {0, 24},
                                  {200, 11},
                                  {0, 28},
                                  {0, 25},
                                  {0, 25},
                                  {50, 22},
                                  {0, 22},
                                  {0, 19},
                                  {0, 10},
                                  {-250, 22},
                                  {-15, 22},
                                  {200, 5},
                                  {0, 39},
                                  {-100, 22, 50},
                                  {150, 22}});
}

TEST(Cards, EveryChestCardDoesWhatItSays) {
    // Row 8 collects 10 from each of two rivals, so Blue gains 20. Row 5 goes to jail.
    ExpectOutcomes(Chest, {{300, 0},
                           {200, 17},
                           {-50, 17},
                           {50, 17},
                           {0, 17},
                           {0, 10},
                           {100, 17},
                           {20, 17},
                           {20, 17, -10},
                           {100, 17},
                           {-100, 17},
                           {-50, 17},
                           {25, 17},
                           {-355, 17},
                           {10, 17},
                           {100, 17}});
}

// From 36 the search wraps past the start, to 12 or 5. A utility throw of 3 costs 4 x 3 = 12 as
// usual and 10 x 3 = 30 by the card. Red's two transports usually cost 50, and 100 by the card.
TEST(Cards, TheNearestSquareCostsMoreOnceOnly) {
    const struct {
        int from, card, to, penalty, usual;
    } cases[] = {{FirstChance, NearestUtility, 12, 30, 12},
                 {ThirdChance, NearestUtility, 12, 30, 12},
                 {FirstChance, NearestTransport, 15, 100, 50},
                 {ThirdChance, NearestTransport, 5, 100, 50}};
    TestBoard board;
    board.Give(Red, {5, 12, 15});
    for (const auto& [from, card, to, penalty, usual] : cases) {
        const int before = board.Player(Red).Money();
        Draw(board, from, card);
        EXPECT_EQ(board.Player(Blue).LandId(), to);
        EXPECT_EQ(board.Player(Red).Money(), before + penalty);
        // A second landing without the card must cost the usual rent, which is added to the
        // penalty already paid.
        board.LandOn(to);
        EXPECT_EQ(board.Player(Red).Money(), before + penalty + usual);
    }
}

TEST(Cards, APersonsCardWaitsRunsOnceAndGoesToTheBottom) {
    TestBoard board;
    board.Stack(board.CardM().ChestCards(), 1);
    board.LandOn(Chest);
    // Longer than the ten seconds after which a computer player's card would run.
    board.RunFor(15);
    EXPECT_EQ(board.Player(Blue).Money(), 2000);
    board.CloseCard();
    // The second close must not pay the 200 again.
    board.CloseCard();
    EXPECT_EQ(board.Player(Blue).Money(), 2200);
    EXPECT_EQ(board.CardM().ChestCards().GetOrder().back(), 1);
    EXPECT_TRUE(board.Turn().CanOver());
}

TEST(Cards, AComputerPlayersCardRunsAfterTenSeconds) {
    TestBoard board("BH");
    board.Stack(board.CardM().ChestCards(), 1);
    // Three squares before the chest, so that the prepared 1 + 2 ends on it.
    board.Place(Blue, Chest - 3);
    PrepareRoll(1, 2);
    ASSERT_TRUE(board.RunUntil([&] { return board.CardM().OpenCard(); }));
    // 9.9 and then 0.2 more seconds enclose the ten-second limit from both sides.
    board.RunFor(9.9f);
    EXPECT_EQ(board.Player(Blue).Money(), 2000);
    board.RunFor(0.2f);
    EXPECT_EQ(board.Player(Blue).Money(), 2200);
}

TEST(Cards, ADrawNeverTakesAJailFreeCardFromItsHolder) {
    TestBoard board("HHH");
    // Blue takes free card 0 and Red takes 1. Both are then held, so Green's draw must leave Green
    // with none.
    for (int draw = 0; draw < 3; ++draw) {
        Draw(board, FirstChance, ChanceFreeCard);
        board.EndTurn();
    }
    EXPECT_EQ(board.CardM().GetFreeCardById(0).Holder(), &board.Player(Blue));
    EXPECT_EQ(board.CardM().GetFreeCardById(1).Holder(), &board.Player(Red));
    EXPECT_FALSE(board.Player(Green).HasJailFreeCard());

    board.CurPlayer().SendBunkruptMsg();
    // Blue's loss passes the turn to Red, and ending Red's turn makes Green the one who draws.
    board.EndTurn();
    Draw(board, FirstChance, ChanceFreeCard);
    EXPECT_EQ(board.CardM().GetFreeCardById(0).Holder(), &board.Player(Green))
        << "the lost player's card is free again";
    EXPECT_TRUE(board.Player(Red).HasJailFreeCard());
}

} // namespace
} // namespace vc
