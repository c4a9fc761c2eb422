/*
 * Plays turns of the computer player on a local board and pins down its decisions on buying,
 * bidding, trading, mortgaging, upgrading and leaving jail. BotGame seats it as Blue against two
 * people who act only when a test makes them. A test sets money and squares, fixes the roll with
 * AimAt, lets time run and then looks at the state or the recorded messages. Many expected figures
 * sit exactly on a threshold, so a change to a price, a rate or a pause shows up here.
 */
#include "harness/Deals.h"
#include "harness/Throws.h"
#include "players/auction/AuctionManager.h"
#include "players/bots/BotPlayer.h"
#include "players/bots/Valuation.h"
#include "players/trade/TradeManager.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A game in which the computer player Blue is about to begin its turn, against the people Red and Green.
class BotGame : public TestBoard {
public:
    explicit BotGame(int money) : TestBoard("BHH") { Bot().SetMoney(money); }

    // The cast holds only because the first seat of "BHH" is a computer player.
    static BotPlayer& Bot() { return static_cast<BotPlayer&>(Player(Blue)); }

    // Puts the bot three squares back to suit the roll of 1 and 2. Nothing wraps around the board,
    // so the target must be square 3 or higher.
    static void AimAt(int landId) {
        Place(Blue, landId - 3);
        PrepareRoll(1, 2);
    }
    // Lets the bot play by itself and fails if it is still the current player after 120 seconds.
    void FinishTurn() {
        ASSERT_TRUE(RunUntil([] { return !Bot().IsCurrent(); }, 120));
    }
    /// A whole turn whose square asks for no decision.
    void PlayIdleTurn() {
        AimAt(20);
        FinishTurn();
    }
    // Ends the turns of the people until the bot is current; if it already is, nothing happens.
    void PassTheTurnBack() {
        while (!Bot().IsCurrent()) EndTurn();
    }
};

// Squares to hand out before a case: the bot's own, and those of its rivals, which all go to Red.
// Deal works on the board in play, so the game has to exist first.
struct Holdings {
    std::vector<int> own = {}, rivals = {};

    void Deal() const {
        BoardRig::Give(Blue, own);
        BoardRig::Give(Red, rivals);
    }
};

TEST(Bot, ValuesASquareByItsGroupAndByItsOwnWealth) {
    struct Case {
        Holdings holdings;
        int money, landId;
        bool isMortgaged;
        int mine, theirs;
    };
    // The last two columns are the worth to the bot and its estimate for a competitor. With 8 and
    // 9 in hand, square 6 is worth 400 at 1000 in cash, 286 at 399, 440 at 1500 and 616 at 2000,
    // while the estimate for the competitor stays at 350. Mortgaged in Red's hands, it drops to
    // 267 and 175.
    const Case cases[] = {
        {{}, 1000, 6, false, 100, 75},
        {{.own = {8}}, 1000, 6, false, 250, 250},
        {{.own = {8, 9}}, 1000, 6, false, 400, 350},
        {{.own = {6, 8, 9}}, 1000, 6, false, 700, 100},
        {{.rivals = {8}}, 1000, 6, false, 120, 75},
        {{.rivals = {8, 9}}, 1000, 6, false, 180, 75},
        {{}, 1000, 1, false, 150, 45},
        {{}, 1000, 12, false, 195, 112},
        {{.own = {12}}, 1000, 12, false, 375, 345},
        {{}, 1000, 5, false, 280, 150},
        {{.own = {5, 15}}, 1000, 5, false, 720, 600},
        {{.own = {8, 9}, .rivals = {6}}, 1000, 6, true, 267, 175},
        {{.own = {8, 9}}, 399, 6, false, 286, 350},
        {{.own = {8, 9}}, 1500, 6, false, 440, 350},
        {{.own = {8, 9}}, 2000, 6, false, 616, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        BotGame game(c.money);
        c.holdings.Deal();
        game.Property(c.landId).SetMortgaged(c.isMortgaged);
        EXPECT_EQ(EstimateMyProperty(game.Bot(), game.Property(c.landId)), c.mine);
        EXPECT_EQ(EstimateCompetitorProperty(game.Bot(), game.Property(c.landId)), c.theirs);
    }
}

TEST(Bot, BuysWhatItNeedsAndWaitsOutTheAuctionOfTheRest) {
    struct Case {
        Holdings holdings;
        int money;
        bool buys;
    };
    // With the group untouched, exactly the price of 100 is enough. With one square of the group
    // at a rival and another still free, the bot wants 1000 in hand; once both others are owned,
    // 500 will do.
    const Case cases[] = {
        {{}, 100, true},
        {{}, 99, false},
        {{.rivals = {8}}, 999, false},
        {{.rivals = {8}}, 1000, true},
        {{.rivals = {8, 9}}, 500, true},
        {{.own = {9}, .rivals = {8}}, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        BotGame game(c.money);
        c.holdings.Deal();
        game.AimAt(6);
        // The result is not checked, since running the full 30 seconds is normal: the people never
        // bid, so an auction is still open then and the bot must still be waiting in its turn.
        game.RunUntil([] { return UI::IsTradeWnd(); }, 30);
        EXPECT_EQ(game.Property(6).Owner() == &game.Bot(), c.buys);
        EXPECT_EQ(game.AM().IsRunning(), !c.buys);
        EXPECT_TRUE(c.buys || game.Bot().IsCurrent());
    }
}

TEST(Bot, WaitsForTheDecisionsOfItsSecondSquareAfterADouble) {
    BotGame game(900);
    game.Give(Red, {8});
    // A double that leads from square 0 to 10 and earns a second roll, which AimAt then directs to
    // square 6.
    PrepareRoll(5, 5);
    ASSERT_TRUE(game.RunUntil([&] { return game.Bot().LandId() == 10; }));
    game.FinishMove();
    game.AimAt(6);
    game.RunFor(40);
    ASSERT_TRUE(game.Bot().IsCurrent());

    // With 900 in cash and square 8 at Red's, the bot leaves square 6 to an auction. Both people
    // pass, so it gets the square by its own bid.
    Deals::Pass(game);
    Deals::Pass(game);
    game.FinishTurn();
    EXPECT_EQ(game.Property(6).Owner(), &game.Bot());
}

TEST(Bot, DecidesOnlyOnceACardOrThePoliceHaveHadTheirWay) {
    for (const int landId : {7, 30}) {
        BotGame game(2000);
        MessageRecorder posts({EMessage::BeforeTurnEnd});
        game.AimAt(landId);
        game.FinishTurn();
        // The extra time would bring to light a second end of the turn, posted after the card or
        // the arrest was dealt with.
        game.RunFor(20);
        EXPECT_EQ(game.CardM().OpenCard(), nullptr);
        EXPECT_EQ(posts.Take().size(), 1u);
        EXPECT_EQ(game.Bot().InJail(), landId == 30);
    }
}

TEST(Bot, RollsAfterOnePauseWithSquaresAndAfterTwoWithout) {
    for (const bool hasSquares : {true, false}) {
        SCOPED_TRACE(hasSquares ? "with a square" : "without squares");
        BotGame game(2000);
        if (hasSquares) game.Give(Blue, {39});
        game.PlayIdleTurn();
        // Created after the idle turn, so that the roll of that turn is not counted.
        MessageRecorder rolls({EMessage::BeforeRollDice});
        game.PassTheTurnBack();
        game.RunFor(1.2f);
        EXPECT_EQ(rolls.Take().size(), hasSquares ? 1u : 0u);
        game.RunFor(0.8f);
        // Take empties the recorder, so this counts only the rolls between 1.2 and 2 seconds into
        // the turn.
        EXPECT_EQ(rolls.Take().size(), hasSquares ? 0u : 1u);
    }
}

// Without squares it has nothing to raise money with; of its looks for money, only the one before its roll is paused.
TEST(Bot, OwingNothingItGoesOnWithinAFrameOfItsDecisions) {
    // Stops at the end of a move, which is the point from which the pause of the bot is measured.
    const auto untilMoved = [](BotGame& game) {
        MessageRecorder moves({EMessage::PlayerMoveCompleted});
        ASSERT_TRUE(game.RunUntil([&] { return !moves.Take().empty(); }));
    };
    const struct {
        const char* moment;
        std::function<void(BotGame&)> reach;
        EMessage next;
    } cases[] = {
        {"end of the move",
         [&](BotGame& game) {
             game.AimAt(20);
             untilMoved(game);
         },
         EMessage::BeforeTurnEnd},
        {"roll after a double",
         [&](BotGame& game) {
             // From 18 a double 1 also leads to square 20, but this time another roll follows.
             game.Place(Blue, 18);
             PrepareRoll(1, 1);
             untilMoved(game);
         },
         EMessage::BeforeRollDice},
        {"jail decision",
         [](BotGame& game) {
             game.PlayIdleTurn();
             game.Jail(Blue);
             game.PassTheTurnBack();
         },
         EMessage::PlayerGetOutOfJail},
    };
    for (const auto& [moment, reach, next] : cases) {
        SCOPED_TRACE(moment);
        BotGame game(900);
        reach(game);
        // Created once the moment is reached, so that earlier messages of the same kind do not
        // count. One pause and ten frames are then allowed.
        MessageRecorder posts({next});
        EXPECT_TRUE(game.RunUntil([&] { return !posts.Take().empty(); },
                                  Constants::BotBeforeMakeDecisionPause + 10 * GameRig::FrameSeconds));
    }
}

TEST(Bot, MortgagesWhatItMissesLeastUntilItIsNoLongerPoor) {
    BotGame game(100);
    game.Give(Blue, {37, 39, 15, 5, 1, 12});
    MessageRecorder posts({EMessage::LandMortgaged, EMessage::BeforeRollDice});
    game.PlayIdleTurn();
    // The four mortgages bring in 305, from 100 to 405, and all come before the roll. The pair 37
    // and 39 is spared.
    EXPECT_THAT(posts.Take(), ElementsAre("LandMortgaged(12)", "LandMortgaged(1)", "LandMortgaged(15)",
                                          "LandMortgaged(5)", "BeforeRollDice"));
    EXPECT_EQ(game.Bot().Money(), 405);
}

TEST(Bot, SellsUpgradesOnlyToPayADebtAndGoesBankruptWhenNothingIsLeft) {
    struct Case {
        int money, firstLevel, secondLevel;
        bool mortgages, loses;
    };
    // At 10 the bot is poor but owes nothing, so its upgrades stay. A debt of 60 costs three of
    // the four. All it has brings in 160, so at -160 it just survives with everything sold or
    // mortgaged, while at -161 it is lost.
    const Case cases[] = {
        {10, 2, 2, false, false},
        {-60, 0, 1, false, false},
        {-160, 0, 0, true, false},
        {-161, 0, 0, false, true},
    };
    // The same figures must hold for a turn spent in jail.
    for (const bool isJailed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.money << (isJailed ? " in jail" : ""));
            BotGame game(c.money);
            game.Give(Blue, {1, 3});
            game.SetLevel(1, 2);
            game.SetLevel(3, 2);
            game.AimAt(20);
            if (isJailed) game.Jail(Blue);
            game.FinishTurn();

            EXPECT_EQ(game.Bot().IsLost(), c.loses);
            EXPECT_EQ(game.Property(1).AsRealEstate()->Level(), c.firstLevel);
            EXPECT_EQ(game.Property(3).AsRealEstate()->Level(), c.secondLevel);
            EXPECT_EQ(game.Property(3).IsMortgaged(), c.mortgages);
        }
    }
}

TEST(Bot, RaisesTheRentThatItCannotPayBeforeEndingItsTurn) {
    BotGame game(400);
    game.Give(Blue, {5, 15, 37});
    game.Give(Red, {21, 23, 24});
    game.SetLevel(24, 2);
    game.AimAt(24);
    game.FinishTurn();
    // Red's gain over 2000 puts the rent at 450, which leaves the bot at -50. Raising 175 then
    // brings it to 125.
    EXPECT_EQ(game.Player(Red).Money(), 2450);
    EXPECT_EQ(game.Bot().Money(), 125);
    EXPECT_TRUE(game.Property(37).IsMortgaged());
}

TEST(Bot, RedeemsTransportsFirstAndNewestFirstWhileItIsWealthy) {
    BotGame game(1230);
    game.Give(Blue, {5, 6, 15, 21, 12});
    for (PropertyLand* land : game.Bot().Lands()) land->SetMortgaged(true);
    MessageRecorder posts({EMessage::LandUnmortgaged});
    game.PlayIdleTurn();
    // Of the transports 15 was acquired after 5 and so comes first. Then 21 follows, and 6 and 12
    // stay mortgaged.
    EXPECT_THAT(posts.Take(), ElementsAre("LandUnmortgaged(15)", "LandUnmortgaged(5)", "LandUnmortgaged(21)"));
}

TEST(Bot, UpgradesItsDearestGroupFirstAndKeepsItsReserve) {
    // The upgrade costs 200 and more than 400 must remain: 600 would leave exactly 400, so the bot
    // holds back, while 601 leaves 401.
    for (const auto& [money, level] : {std::pair{600, 4}, {601, 5}}) {
        BotGame game(money);
        game.Give(Blue, {31, 32, 34, 37, 39});
        game.SetLevel(37, 5);
        game.SetLevel(39, 4);
        game.PlayIdleTurn();
        EXPECT_EQ(game.Property(39).AsRealEstate()->Level(), level);
        EXPECT_FALSE(game.Property(31).GetGroup().HasUpgrades());
        EXPECT_GT(game.Bot().Money(), 400);
    }
}

TEST(Bot, LeavesJailByItsCardOrElseByMoneyThatItCanSpare) {
    struct Case {
        int money;
        bool hasCard, getsOut;
        int moneyLeft;
    };
    // Paying the 50 has to leave at least 100, so 150 is enough and 149 is not. With a card, the
    // money is untouched and the card is used up.
    for (const Case c : {Case{149, false, false, 149}, {150, false, true, 100}, {2000, true, true, 2000}}) {
        BotGame game(c.money);
        game.Jail(Blue);
        if (c.hasCard) game.Player(Blue).Jailer().AddJailFreeCard();
        // A sum of 10 leads from jail to square 20. It is no double, so a bot that stays in jail
        // remains on square 10.
        PrepareRoll(4, 6);
        game.FinishTurn();
        EXPECT_EQ(game.Bot().LandId(), c.getsOut ? 20 : 10);
        EXPECT_EQ(game.Bot().Money(), c.moneyLeft);
        EXPECT_FALSE(game.Bot().HasJailFreeCard());
    }
}

TEST(Bot, BidsWhileTheStandingBidIsBelowTheWorthAndItsMoney) {
    // Square 5 is worth 280 to it, and 200 when it is poor.
    struct Case {
        int money, standingBid;
        bool bids;
    };
    // At 279 there is room for one more bid below or at 280, and at 280 there is none. With 16 the
    // bot can still top 15, but with 15 it cannot.
    for (const Case c : {Case{1000, 279, true}, {1000, 280, false}, {16, 15, true}, {15, 15, false}, {0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.money << " against " << c.standingBid);
        TestBoard board("HBH");
        board.Player(Red).SetMoney(c.money);
        board.Place(Blue, 5);
        Deals::OpenAuction(board);
        // A standing bid of 0 means that Blue passes, so the bot faces an auction without a bid.
        c.standingBid ? Deals::Bid(board, c.standingBid) : Deals::Pass(board);
        EXPECT_FALSE(board.FindUsable("AuctionWindow/BTN_Cancel"));
        ASSERT_TRUE(board.RunUntil([&] { return board.AM().Awaits(board.Player(Green)); }, 1));

        EXPECT_EQ(board.AM().HighBetValue() > c.standingBid, c.bids);
        // The raise is capped as well: against 279 the bid may reach 307 at most, and with 16 in
        // hand no more than 16.
        EXPECT_LE(board.AM().HighBetValue(), std::max(c.standingBid, std::min(c.money, c.standingBid + 28)));
    }
}

TEST(Bot, AcceptsATradeOnlyAtAProfitOfMoreThanAFifth) {
    struct Case {
        int money, askedLandId;
        bool accepts;
    };
    // Square 6 is worth 400 to it, with one more street of its group in hand.
    for (const Case c : {Case{481, 6, true}, {480, 6, false}, {1, -1, true}, {0, -1, false}}) {
        SCOPED_TRACE(c.money);
        TestBoard board("HB");
        board.Give(Red, {6, 8});
        board.Player(Red).SetMoney(1000);
        Deals::OpenTrade(board, Red, c.askedLandId);
        board.Slide("TradeFromPlayer/SLDR_Money", c.money);
        board.Press("BTN_TradeDeal");
        board.RunFor(0.1f);

        EXPECT_TRUE(UI::IsTurnWnd());
        EXPECT_EQ(board.Player(Red).Money(), 1000 + (c.accepts ? c.money : 0));
        EXPECT_EQ(board.Property(6).Owner() == &board.Player(Blue), c.accepts && c.askedLandId == 6);
    }
}

TEST(Bot, AsksOnceForTheStreetThatItLacksAndWaitsForTheAnswer) {
    BotGame game(900);
    game.Give(Blue, {8, 9});
    game.Give(Red, {6});
    game.AimAt(20);
    game.RunFor(60);
    ASSERT_TRUE(game.Bot().IsCurrent());
    EXPECT_THAT(Deals::ItemsIn(game, "TradeFromPlayer/DealContent"), ElementsAre("Land6Bar"));
    // The price offered is the 350 that the valuation gives for a competitor when the bot holds 8
    // and 9.
    EXPECT_EQ(game.TextOf("TradeToPlayer/TXT_MoneyValue"), "350¥");

    game.Press("BTN_TradeCancel");
    game.FinishTurn();
    game.PassTheTurnBack();
    // Covers the bot's second turn with the same holdings: a refused request must not be made
    // again.
    MessageRecorder offers({EMessage::BotBeforeTradeStarted});
    game.PlayIdleTurn();
    EXPECT_THAT(offers.Take(), IsEmpty());
}

TEST(Bot, AnswersACounterOfferBeforeItsTurnGoesOn) {
    BotGame game(400);
    game.Give(Blue, {37});
    game.Give(Red, {39});
    game.AimAt(20);
    ASSERT_TRUE(game.RunUntil([] { return UI::IsTradeWnd(); }));
    EXPECT_EQ(game.TextOf("TradeToPlayer/TXT_MoneyValue"), "400¥") << "no more than it has";

    // The person lowers the price to 399 and sends the deal back. The bot has to answer it before
    // its turn can end, and is left with 1.
    game.Slide("TradeToPlayer/SLDR_Money", 399);
    game.Press("BTN_TradeDeal");
    game.FinishTurn();
    EXPECT_EQ(game.Property(39).Owner(), &game.Bot());
    EXPECT_EQ(game.Bot().Money(), 1);
}

TEST(Bot, AsksOnlyTheFirstRivalAlongTheBoard) {
    BotGame game(900);
    game.Give(Blue, {8, 9});
    game.Give(Red, {6});
    // Without this square the bot would ask Red for 6, as in the test above with the same
    // holdings. Square 1 comes earlier on the board, so Green is the one rival considered, and no
    // offer follows.
    game.Give(Green, {1});
    MessageRecorder offers({EMessage::BotBeforeTradeStarted});
    game.PlayIdleTurn();
    EXPECT_THAT(offers.Take(), IsEmpty());
}

} // namespace
} // namespace vc
