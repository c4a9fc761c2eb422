/*
 * Drives a trade between two players who share one device, from opening to settlement or
 * withdrawal. The proposer edits and presses the deal button, the device changes hands, and the
 * other party accepts, refuses or changes the offer. Property and money move only on acceptance.
 * Most tests use the window's controls; some send the messages directly, to reach the manager when
 * a button would not be offered.
 */
#include "harness/Deals.h"
#include "players/trade/PlayerTradeManager.h"
#include "players/trade/TradeManager.h"
#include "presentation/trade/PlayerTradeView.h"
#include "rules/turn/TurnManager.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EPhase = TradeManager::EState;

// Takes the trade from Offer through TransferDevice to Respond. Both presses are needed, since the
// deal button alone leaves the device with the party that made the offer.
void OfferAndHandOver(TestBoard& board) {
    board.Press("BTN_TradeDeal");
    board.Press("BTN_TransferDevice");
}

TEST(Trade, SwapsSquaresMoneyAndCardsBothWays) {
    TestBoard board("HHH");
    board.Give(Blue, {1, 5});
    board.Give(Red, {6, 8});
    board.Property(6).SetMortgaged(true);
    board.Player(Red).Jailer().AddJailFreeCard();
    board.TakeLog();

    // Square 6 goes into the deal on opening, so only square 5 and the card have to be dragged.
    Deals::OpenTrade(board, Red, 6);
    Deals::DragAcross(board, "Land5Railroad");
    Deals::DragAcross(board, PlayerTradeView::CardItemName());
    board.Slide("TradeFromPlayer/SLDR_Money", 100);
    board.Slide("TradeToPlayer/SLDR_Money", 30);
    OfferAndHandOver(board);
    // An offer transfers nothing yet; the next press of the same button is Red's acceptance.
    EXPECT_EQ(board.Property(5).Owner(), &board.Player(Blue));
    board.Press("BTN_TradeDeal");

    EXPECT_THAT(LandsManager::GetPropertyLandsIds(board.Player(Blue).Lands()), ElementsAre(1, 6));
    EXPECT_THAT(LandsManager::GetPropertyLandsIds(board.Player(Red).Lands()), ElementsAre(8, 5));
    EXPECT_TRUE(board.Property(6).IsMortgaged());
    EXPECT_TRUE(board.Player(Blue).HasJailFreeCard());
    EXPECT_FALSE(board.Player(Red).HasJailFreeCard());
    // Blue gives 100 and gets 30, hence 2000 - 100 + 30 = 1930. The mortgaged square changes hands
    // without a charge to either side.
    EXPECT_EQ(board.Player(Blue).Money(), 1930);
    EXPECT_EQ(board.Player(Red).Money(), 2070);
    EXPECT_EQ(board.Player(Green).Money(), 2000);
    EXPECT_THAT(board.TakeLog(), ElementsAre("Blue offers Red a trade.", "Red accepts the trade."));
    EXPECT_TRUE(UI::IsTurnWnd());

    Messenger::Notify(EInteraction::TradeDealBtnPressed);
    EXPECT_EQ(board.Player(Blue).Money(), 1930) << "a second press repeats nothing";
    // A new trade must not inherit the items of the one just settled.
    Deals::OpenTrade(board, Red);
    EXPECT_THAT(Deals::ItemsIn(board, "TradeFromPlayer/DealContent"), IsEmpty());
    EXPECT_THAT(Deals::ItemsIn(board, "TradeToPlayer/DealContent"), IsEmpty());
}

TEST(Trade, AnyChangeToAnOfferNeedsTheOtherPartysConsentAgain) {
    // The three changes add a square, take the money back out and raise the sum. Each alters an
    // offer of 10 that Red has been asked to accept.
    const std::function<void(TestBoard&)> changes[] = {
        [](TestBoard& board) { Deals::DragAcross(board, "Land1Store"); },
        [](TestBoard& board) { Deals::DragAcross(board, "TradeMoney"); },
        [](TestBoard& board) { board.Slide("TradeFromPlayer/SLDR_Money", 2000); },
    };
    for (const auto& change : changes) {
        TestBoard board;
        board.Give(Blue, {1});
        Deals::OpenTrade(board, Red);
        board.Slide("TradeFromPlayer/SLDR_Money", 10);
        OfferAndHandOver(board);
        ASSERT_EQ(board.TM().State(), EPhase::Respond);

        change(board);
        // The change turns Red into the proposer without passing the device. Red must then offer
        // and hand over, and Blue has to consent before anything is settled.
        EXPECT_EQ(board.TM().State(), EPhase::Offer);
        EXPECT_TRUE(board.TM().IsHeldBy(board.Player(Red)));
        OfferAndHandOver(board);
        EXPECT_TRUE(board.TM().IsHeldBy(board.Player(Blue)));
        EXPECT_EQ(board.Player(Red).Money(), 2000);
    }
}

TEST(Trade, NothingChangesWhileTheDeviceIsHandedOver) {
    TestBoard board;
    board.Give(Red, {6});
    Deals::OpenTrade(board, Red);
    board.Press("BTN_TradeDeal");

    // These calls bypass the window and aim at Red's side, which must stay empty until the device
    // has been handed over.
    Messenger::Notify(EInteraction::TradeItemDropped, 6, ETradeItem::Land, int{Red});
    Messenger::Notify(EInteraction::TradeDealBtnPressed);
    board.Player(Red).Trader().SetTradeMoney(500);
    EXPECT_EQ(board.TM().State(), EPhase::TransferDevice);
    EXPECT_THAT(board.Player(Red).Trader().Side().lands, IsEmpty());
    EXPECT_EQ(board.Player(Red).Trader().TradeMoney(), 0);
}

TEST(Trade, KeepsOutEveryStreetOfAGroupWithUpgrades) {
    TestBoard board;
    board.Give(Red, {1, 3, 6});
    // Only square 1 is upgraded, yet square 3 is barred as well because it belongs to the same
    // group. Neither choosing it on opening nor dropping it later gets it into the deal.
    board.SetLevel(1, 1);

    Deals::OpenTrade(board, Red, 3);
    Messenger::Notify(EInteraction::TradeItemDropped, 3, ETradeItem::Land, int{Red});
    EXPECT_THAT(board.Player(Red).Trader().Side().lands, IsEmpty());
    EXPECT_THAT(Deals::ItemsIn(board, "TradeToPlayer/IdleContent"), ElementsAre("Land6Bar"));
}

TEST(Trade, LogsARefusalOnlyOfAnOfferThatWasMade) {
    TestBoard board;
    board.TakeLog();
    Deals::OpenTrade(board, Red);
    board.Press("BTN_TradeCancel");
    // No offer had reached Red, so there was nothing to refuse and nothing to log.
    EXPECT_THAT(board.TakeLog(), IsEmpty());

    Deals::OpenTrade(board, Red);
    board.Slide("TradeToPlayer/SLDR_Money", 500);
    OfferAndHandOver(board);
    board.Press("BTN_TradeCancel");
    EXPECT_THAT(board.TakeLog(), ElementsAre("Blue offers Red a trade.", "Red turns the trade down."));
    EXPECT_EQ(board.Player(Red).Money(), 2000);
    EXPECT_TRUE(UI::IsTurnWnd());
}

TEST(Trade, CanLiftAPlayerOutOfDebt) {
    TestBoard board;
    board.Give(Blue, {39});
    board.Player(Blue).ChangeMoneyValue(-2100);
    Deals::OpenTrade(board, Red);
    // Blue stands at -100 and has no money to give, so the slider's range must end at 0 and not
    // below.
    EXPECT_EQ(Slider(board.Find("TradeFromPlayer/SLDR_Money")).MaxValue(), 0);

    Deals::DragAcross(board, "Land39Zapple");
    board.Slide("TradeToPlayer/SLDR_Money", 400);
    OfferAndHandOver(board);
    board.Press("BTN_TradeDeal");
    // -100 + 400 = 300, which clears the debt and gives Blue back the roll.
    EXPECT_EQ(board.Player(Blue).Money(), 300);
    EXPECT_EQ(board.Turn().State(), TurnManager::EState::Roll);
}

TEST(Trade, IsCalledOffWhenAPartyLeaves) {
    // Three seats keep the game going after either party has left, so the turn can continue.
    for (const ESeat leaver : {Blue, Red}) {
        TestBoard board("HHH");
        Deals::OpenTrade(board, Red);
        board.Slide("TradeToPlayer/SLDR_Money", 500);
        OfferAndHandOver(board);
        board.PM().SendPlayerLostExecute(leaver, true);
        // This would be the acceptance if the trade were still open; it must not move the 500.
        Messenger::Notify(EInteraction::TradeDealBtnPressed);
        board.RunFor(1);

        EXPECT_EQ(board.Player(Blue).Money(), 2000);
        EXPECT_TRUE(board.FindUsable("BTN_TurnRollDice"));
    }
}

} // namespace
} // namespace vc
