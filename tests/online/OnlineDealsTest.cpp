/*
 * Plays trades and auctions between three devices and checks that each of them ends with the same
 * money, owners and windows. Dealers sets up the streets and names the players by move order; Act
 * uses a device's own buttons, while Forge sends a call straight into the room, past them. Each
 * step then runs the table for a second, so that the other devices have heard of it before the
 * next one. The forged calls stand between honest steps, and the totals at the end show whether
 * one of them took effect.
 */
#include "online/TestTable.h"

#include "harness/BoardRig.h"
#include "harness/Deals.h"
#include "platform/rooms/wire/Codec.h"
#include "players/auction/AuctionManager.h"
#include "players/trade/PlayerTradeManager.h"
#include "players/trade/TradeManager.h"

namespace vc {
namespace {

using testing::ElementsAre;

// Land IDs on the board: the items "Land1Store" and "Land6Bar" in the trade window are the first
// two.
constexpr int MoversStreet = 1, PartnersStreet = 6, FreeStreet = 11;

/// Three people, named by their places in the move order.
class Dealers : public TestTable {
public:
    // The move order is not the order of the devices, so the IDs are read from the board once the
    // game has started. Streets and places are then set on every device alike, as each holds its
    // own state of the game.
    Dealers() : TestTable(3) {
        StartGame();
        On(0, [&] {
            mover = PM().Players()[0]->ID();
            partner = PM().Players()[1]->ID();
            onlooker = PM().Players()[2]->ID();
        });
        OnAll([&] {
            BoardRig::Give(mover, {MoversStreet});
            BoardRig::Give(partner, {PartnersStreet});
            BoardRig::Place(mover, FreeStreet);
        });
    }

    /// Does something on one device, and lets everybody hear of it.
    void Act(int device, const std::function<void(GameRig&)>& action) {
        On(device, [&] { action(Rig(device)); });
        RunFor(1);
    }

    /// Asks for the partner's street.
    void Offer(int money) {
        // The trade window has to be open before its slider can be moved, and the sum set before
        // the deal is sent, so these are three acts.
        Act(mover, [&](GameRig& game) { Deals::OpenTrade(game, partner, PartnersStreet); });
        Act(mover, [&](GameRig& game) { game.Slide("TradeFromPlayer/SLDR_Money", money); });
        Act(mover, [](GameRig& game) { game.Press("BTN_TradeDeal"); });
    }

    /// Sends a call on a player's token, as a tampered game could.
    void Forge(int sender, int player, const std::string& name, NetValues values) {
        // The current turn goes along as the last value, so that a forged call is not turned down
        // merely for being out of date.
        values.emplace_back(Rig(sender).Game().State<Network>().calls.Turn());
        const int view = On(sender, [&] { return BoardRig::Player(player).ViewId(); });
        Net(sender).SendToRoom(wire::Call{view, name, false, wire::EncodeValues(values)});
        RunFor(1);
    }

    // Asks every device, so a sum that changed on only one of them is found too.
    void ExpectMoney(int player, int money) {
        OnAll([&] { EXPECT_EQ(BoardRig::Player(player).Money(), money); });
    }

    // Player IDs that serve as device numbers too, as in Rig(mover).
    int mover = 0, partner = 0, onlooker = 0;
};

TEST(OnlineDeals, AnOfferAndACounterOfferShowEachPartyItsOwnSideOnTheLeft) {
    Dealers table;
    table.Offer(100);
    // Once the offer is sent, the decision lies with the partner, and the mover can no longer
    // withdraw it.
    EXPECT_FALSE(table.Rig(table.mover).FindUsable("BTN_TradeCancel"));
    EXPECT_NE(table.Rig(table.onlooker).WindowState(), UI::EState::TradeWindow);

    table.Act(table.partner, [](GameRig& game) {
        EXPECT_THAT(Deals::ItemsIn(game, "TradeFromPlayer/DealContent"), ElementsAre("Land6Bar"));
        EXPECT_EQ(game.TextOf("TradeToPlayer/TXT_MoneyValue"), "100¥");
        Deals::DragAcross(game, "Land1Store");
        // Replaces the 100 that was offered: the mover is now to pay 150 and give its street for
        // the partner's.
        game.Slide("TradeToPlayer/SLDR_Money", 150);
        game.Press("BTN_TradeDeal");
    });
    // A counter-offer moves no money until the mover has agreed to it.
    table.ExpectMoney(table.mover, 2000);
    table.Act(table.mover, [](GameRig& game) {
        EXPECT_THAT(Deals::ItemsIn(game, "TradeFromPlayer/DealContent"), ElementsAre("TradeMoney", "Land1Store"));
        game.Press("BTN_TradeDeal");
        // A second press must not pay again: the mover has 2000 - 150 = 1850, not 1700.
        game.Press("BTN_TradeDeal");
    });

    table.ExpectMoney(table.mover, 1850);
    table.ExpectMoney(table.partner, 2150);
    table.OnAll([&] {
        EXPECT_EQ(BoardRig::Property(MoversStreet).Owner()->ID(), table.partner);
        EXPECT_FALSE(UI::IsTradeWnd());
    });
    table.ExpectAgreement();
}

TEST(OnlineDeals, NoDeviceCanBindAnotherToTermsThatItHasNotSeen) {
    Dealers table;
    table.Offer(100);
    const int land = static_cast<int>(ETradeItem::Land);
    // While the partner decides, each of these must be refused: the mover changing or closing its
    // own offer, also in the partner's name, and the onlooker cancelling. The same goes for a sum
    // below zero, 2001 from a mover who has 2000, money from somebody outside the trade, a street
    // that the mover does not own, and an item kind of 7.
    table.Forge(table.mover, table.mover, "SetTradeMoneyExecute", {0});
    table.Forge(table.mover, table.mover, "SendBeforeDeal", {});
    table.Forge(table.mover, table.partner, "SendBeforeDeal", {});
    table.Forge(table.onlooker, table.onlooker, "SendBeforeTradeCancel", {});
    table.Forge(table.partner, table.partner, "SetTradeMoneyExecute", {-500});
    table.Forge(table.partner, table.mover, "SetTradeMoneyExecute", {2001});
    table.Forge(table.partner, table.onlooker, "SetTradeMoneyExecute", {10});
    table.Forge(table.partner, table.partner, "SendBeforeTradeItemExecuteMsg", {FreeStreet, land, table.mover});
    table.Forge(table.partner, table.partner, "SendBeforeTradeItemExecuteMsg", {MoversStreet, 7, table.mover});
    table.OnAll([&] {
        EXPECT_TRUE(table.TM().IsHeldBy(BoardRig::Player(table.partner)));
        EXPECT_EQ(table.TM().State(), TradeManager::EState::Respond);
    });

    // The partner may ask for all that the mover has, but its deal is then a counter-offer:
    // nothing is paid, and the decision passes to the mover.
    table.Forge(table.partner, table.mover, "SetTradeMoneyExecute", {2000});
    table.Forge(table.partner, table.partner, "SendBeforeDeal", {});
    table.ExpectMoney(table.mover, 2000);
    table.OnAll([&] { EXPECT_TRUE(table.TM().IsHeldBy(BoardRig::Player(table.mover))); });
}

TEST(OnlineDeals, OnlyTheBiddersDeviceBidsAndOnlyWithinItsMeans) {
    Dealers table;
    table.Act(table.mover, Deals::OpenAuction);
    table.Act(table.mover, [](GameRig& game) { Deals::Bid(game, 70); });
    for (const int device : {table.mover, table.partner, table.onlooker}) {
        EXPECT_EQ(table.Rig(device).TextOf("TXT_Standing"), "Bid to beat: 70¥");
        // Only the next bidder can pass, which is the partner after the mover's bid.
        EXPECT_EQ(static_cast<bool>(table.Rig(device).FindUsable("BTN_Cancel")), device == table.partner);
        EXPECT_EQ(table.Rig(device).TextOf("AuctionWindow/TXT_Timer"), "39");
    }

    // Refused in turn: a bid that only equals the standing 70, one above the partner's 2000, one
    // made for another player, one out of turn, and a roll of the dice during the auction.
    table.Forge(table.partner, table.partner, "SendBeforePlayerBetMsg", {table.partner, 70});
    table.Forge(table.partner, table.partner, "SendBeforePlayerBetMsg", {table.partner, 2001});
    table.Forge(table.partner, table.partner, "SendBeforePlayerBetMsg", {table.onlooker, 900});
    table.Forge(table.onlooker, table.onlooker, "SendBeforePlayerBetMsg", {table.onlooker, 80});
    table.Forge(table.mover, table.mover, "SendBeforeRollDiceExecute", {table.mover});
    table.Act(table.partner, Deals::Pass);
    table.Act(table.onlooker, Deals::Pass);
    table.RunFor(Constants::AuctionClosePopupDelay);

    // With both others out the mover pays its own bid, 2000 - 70 = 1930; another sum would mean
    // that a forged bid had counted.
    table.ExpectMoney(table.mover, 1930);
    table.OnAll([] { EXPECT_FALSE(UI::IsAuctionWnd()); });
    table.ExpectAgreement();
}

} // namespace
} // namespace vc
