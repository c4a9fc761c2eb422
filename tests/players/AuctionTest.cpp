/*
 * Runs auctions on a single local board and checks whose turn it is to bid, who wins at what
 * price, what is refused and how an auction is called off. StartAuction puts the current player on
 * the lot and opens the bidding; Deals then acts for whoever is to bid, while direct calls to an
 * Auctioneer act for a chosen player. MessageRecorder notes the messages posted from its creation
 * on, so where it is created decides what a test sees.
 */
#include "harness/Deals.h"
#include "players/auction/AuctionManager.h"
#include "players/auction/PlayerAuctionManager.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Lot = 6;
// In the tables of moves a bid of 0 stands for a pass, which leaves 1 as the lowest bid.
constexpr int Passes = 0;

// The square under the current player is the one put up, so the player has to be placed first.
void StartAuction(TestBoard& board) {
    board.Place(board.CurPlayer().ID(), Lot);
    Deals::OpenAuction(board);
}

TEST(Auction, EndsByTheBidsAndPassesOfFourPeople) {
    struct Case {
        std::vector<std::pair<ESeat, int>> moves;
        std::optional<ESeat> winner;
        int price = 0;
    };
    // In the last case Yellow outbids Red's 7 with all of its 2000, Red passes, and Yellow owns
    // the square with no money left.
    const Case cases[] = {
        {{{Blue, Passes}, {Red, Passes}, {Green, Passes}, {Yellow, Passes}}, std::nullopt},
        {{{Blue, 10}, {Red, Passes}, {Green, Passes}, {Yellow, Passes}}, Blue, 10},
        {{{Blue, Passes}, {Red, Passes}, {Green, Passes}, {Yellow, 1}}, Yellow, 1},
        {{{Blue, 10}, {Red, 20}, {Green, Passes}, {Yellow, Passes}, {Blue, Passes}}, Red, 20},
        {{{Blue, Passes}, {Red, 5}, {Green, Passes}, {Yellow, 6}, {Red, 7}, {Yellow, 2000}, {Red, Passes}},
         Yellow,
         2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        TestBoard board("HHHH");
        StartAuction(board);
        for (const auto& [bidder, bid] : c.moves) {
            // Checking the bidder before each move makes the table a test of the order too: those
            // who have passed are skipped.
            ASSERT_EQ(board.AM().GetBetPlayer(), &board.Player(bidder));
            bid == Passes ? Deals::Pass(board) : Deals::Bid(board, bid);
        }

        EXPECT_EQ(board.Property(Lot).OwnerPlayer(), c.winner ? &board.Player(*c.winner) : nullptr);
        for (const ESeat seat : {Blue, Red, Green, Yellow})
            EXPECT_EQ(board.Player(seat).Money(), 2000 - (seat == c.winner ? c.price : 0));
        EXPECT_THAT(board.TakeLog(), Contains(HasSubstr(c.winner ? "at auction for" : "Nobody bid")));

        MessageRecorder finished({EMessage::AuctionFinished});
        // The window stays until just before the delay is over and is gone 0.1 seconds after it.
        board.RunFor(Constants::AuctionClosePopupDelay - 0.1f);
        EXPECT_TRUE(UI::IsAuctionWnd());
        board.RunFor(0.2f);
        EXPECT_TRUE(UI::IsTurnWnd());
        EXPECT_EQ(finished.Take().size(), 1u);
    }
}

TEST(Auction, BeginsWithTheCurrentPlayerAndForgetsTheLastAuction) {
    TestBoard board("HH-H");
    StartAuction(board);
    Deals::Bid(board, 300);
    Deals::Pass(board);
    Deals::Pass(board);
    board.RunFor(3);
    board.EndTurn();

    MessageRecorder posts({EMessage::AuctionBetPlayerSetted, EMessage::BeforePlayerPass});
    board.Place(Red, 8);
    Deals::OpenAuction(board);
    for (int i = 0; i < 3; ++i) Deals::Pass(board);
    // The empty third seat is skipped, so the players are 1, 3 and 0, and no message carries the
    // 300 of the first auction. The order is not checked here.
    EXPECT_THAT(posts.Take(), testing::UnorderedElementsAre("AuctionBetPlayerSetted(1, -1)", "BeforePlayerPass(1, 0)",
                                                            "AuctionBetPlayerSetted(3, -1)", "BeforePlayerPass(3, 0)",
                                                            "AuctionBetPlayerSetted(0, -1)", "BeforePlayerPass(0, 0)"));
}

TEST(Auction, RefusesWhatItIsNotAPlayersTurnOrMeansToDo) {
    TestBoard board("HHH");
    board.Give(Red, {8});
    board.Place(Blue, 8);
    Deals::OpenAuction(board);
    EXPECT_FALSE(board.AM().IsRunning()) << "the square has an owner";

    StartAuction(board);
    // Blue's 50 makes it Red's turn. A second opening, Blue out of turn, Green out of turn, a bid
    // that only equals 50 and one of 2001 out of 2000 must all post nothing; 51 goes through.
    board.Player(Blue).Auctioneer().Bet(50);
    MessageRecorder posts({EMessage::BeforeAuctionStarts, EMessage::BeforePlayerBet, EMessage::BeforePlayerPass});
    Deals::OpenAuction(board);
    board.Player(Blue).Auctioneer().Bet(60);
    board.Player(Green).Auctioneer().Pass();
    board.Player(Red).Auctioneer().Bet(50);
    board.Player(Red).Auctioneer().Bet(2001);
    board.Player(Red).Auctioneer().Bet(51);
    EXPECT_THAT(posts.Take(), ElementsAre("BeforePlayerBet(1, 51)"));
}

TEST(Auction, IsCalledOffWhenAPlayerLeaves) {
    // After Blue's bid these are the highest bidder, the one to bid next and the one still
    // waiting. Whoever goes, the 40 is not charged and the lot stays free.
    for (const ESeat leaver : {Blue, Red, Green}) {
        TestBoard board("HHH");
        StartAuction(board);
        Deals::Bid(board, 40);
        board.PM().SendPlayerLostExecute(leaver, true);
        board.RunFor(3);

        EXPECT_FALSE(board.AM().IsRunning());
        EXPECT_FALSE(board.Property(Lot).IsOwned());
        EXPECT_EQ(board.Player(Blue).Money(), 2000);
        EXPECT_TRUE(board.FindUsable("BTN_TurnRollDice"));
    }
}

} // namespace
} // namespace vc
