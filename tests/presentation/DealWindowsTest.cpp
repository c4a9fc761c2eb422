/*
 * Checks the auction window, the keypad and the trade window through what a player sees and can
 * press. Deals opens the windows and makes the common moves, while the tests read texts, lists and
 * usable controls from the scene. The keypad serves both windows and only fills in a sum, which
 * the window that opened it fits to its own limits. Time matters here: some checks let the game
 * run before reading the screen, and the last test must act before a frame has passed.
 */
#include "engine/Markup.h"
#include "harness/Deals.h"
#include "players/trade/PlayerTradeManager.h"
#include "players/trade/TradeManager.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Runs the game for half a second first, so the names are those left after the last press has
// taken effect. That also gives a computer player time to act, so it does not suit checks within
// one frame.
std::vector<std::string> ControlsOnScreen(GameRig& game) {
    game.RunFor(0.5f);
    std::vector<std::string> names;
    for (const Selectable& control : game.UsableControls()) names.push_back(control.Name());
    return names;
}

// The path includes the keypad's own name because the windows have buttons with the same endings,
// such as BTN_Bet in the auction.
void PressKeys(GameRig& game, std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) game.Press("Calculator/BTN_" + key);
}

TEST(AuctionWindow, SuggestsTenMoreThanTheStandingBidWithinTheBiddersMoney) {
    TestBoard board("HHH");
    board.Player(Red).SetMoney(500);
    board.Player(Green).SetMoney(500);
    board.Place(Blue, 6);
    Deals::OpenAuction(board);
    EXPECT_FALSE(board.Find("AuctionWindow/Yellow").IsVisible());
    // A bidder whose turn has not come shows a placeholder instead of a sum.
    EXPECT_EQ(board.TextOf("AuctionWindow/Red/TXT_BetValue"), "¥...");

    board.Press("AuctionWindow/Blue/BTN_Bet");
    EXPECT_EQ(board.TextOf("AuctionWindow/Blue/TXT_BetValue"), "10¥");
    EXPECT_EQ(board.TextOf("AuctionWindow/Red/TXT_BetValue"), "20¥");
    Deals::Bid(board, 495);
    // Ten more than 495 would be 505, but Green has only 500, so the suggestion stops there and
    // the plain bet button bids exactly that.
    board.Press("AuctionWindow/Green/BTN_Bet");
    EXPECT_EQ(board.TextOf("TXT_Standing"), "Bid to beat: 500¥");

    Deals::Pass(board);
    // Blue was weighing 510 when it passed. The window has to go back to the 10 that Blue really
    // bid.
    EXPECT_EQ(board.TextOf("AuctionWindow/Blue/TXT_BetValue"), "10¥") << "its last bid, not the one it weighed";
    EXPECT_THAT(ControlsOnScreen(board), ElementsAre("BTN_Cancel")) << "Red cannot beat 500";
    EXPECT_EQ(board.TextOf("AuctionWindow/Blue/TXT_Bet"), "Passed");
    Deals::Pass(board);
    EXPECT_EQ(board.TextOf("AuctionWindow/Green/TXT_Bet"), "Winner");
    // With Blue and Red out, Green wins without another press, so no control may stay usable.
    EXPECT_THAT(ControlsOnScreen(board), IsEmpty());
}

TEST(AuctionWindow, ShowsTheRobotOfTheSetupOnAComputerBidder) {
    TestBoard board("HB");
    board.Place(Blue, 6);
    Deals::OpenAuction(board);
    EXPECT_FALSE(board.Find("AuctionWindow/Blue").Get<bool>("isComputer"));
    EXPECT_TRUE(board.Find("AuctionWindow/Red").Get<bool>("isComputer"));
}

TEST(Keypad, EditsASumAndHandsItOnlyToWhoeverOpenedItLast) {
    TestBoard board;
    board.Place(Blue, 6);
    Deals::OpenAuction(board);
    const auto shown = [&] { return board.TextOf("TXT_MoneyValueShow"); };

    board.Press("AuctionWindow/BTN_Calc");
    // A leading zero is dropped: 0, then 5, then 50. The three deletions then give 5, 0 and again
    // 0, so the sum never becomes an empty text.
    PressKeys(board, {"N0", "N5", "N0"});
    EXPECT_EQ(shown(), "50¥");
    PressKeys(board, {"Back", "Back", "Back"});
    EXPECT_EQ(shown(), "0¥");
    // One text is no number and the other is too large for a 32-bit int. Both leave the sum at 0
    // instead of taking the leading digits or the largest value.
    for (const char* text : {"12a", "99999999999"}) {
        board.Type("INPUT_Money", text);
        EXPECT_EQ(shown(), "0¥");
    }
    PressKeys(board, {"N9", "C", "N7"});
    // Leaving by the back key drops the 7 and closes just the keypad. Blue's next bid is therefore
    // still the suggested 10.
    board.PressKey(Key::Escape);
    EXPECT_TRUE(UI::IsAuctionWnd());
    board.Press("AuctionWindow/Blue/BTN_Bet");

    board.Press("AuctionWindow/BTN_Calc");
    // The sum reads 70 and not 770, since the keypad starts afresh each time. It goes to Red, who
    // opened it now, and not to Blue, who opened it before.
    PressKeys(board, {"N7", "N0", "Bet"});
    EXPECT_EQ(board.TextOf("AuctionWindow/Blue/TXT_BetValue"), "10¥");
    EXPECT_EQ(board.TextOf("AuctionWindow/Red/TXT_BetValue"), "70¥");
    board.Press("AuctionWindow/BTN_Calc");
    PressKeys(board, {"N3", "Bet"});
    // The Bet key sets the sum but places no bid, so Blue's 10 still stands. The 3 is therefore
    // raised to 10 + 1.
    EXPECT_EQ(board.TextOf("AuctionWindow/Red/TXT_BetValue"), "11¥") << "the lowest bid allowed";
}

// A name comes from whoever chose it: neither window lets it style anything, and both cut it to their room.
TEST(DealWindows, ShowEachNameShortenedAndAsItReads) {
    BoardData save = BoardRig::Opening("HHH");
    save.playersData[Blue].name = "<b>Xena</b>\n<color=#FF0000>";
    save.playersData[Red].name = "Bartholomew";
    TestBoard trade(save);
    Deals::OpenTrade(trade, Red);
    // The angle brackets become similar-looking characters that cannot form a tag. Five characters
    // are kept and the dots follow, so the replaced brackets count towards the room like letters.
    EXPECT_EQ(trade.TextOf("TradeFromPlayer/TXT_Name"), "‹b›Xe...");
    EXPECT_EQ(trade.TextOf("TradeToPlayer/TXT_Name"), "Barth...");

    TestBoard auction(save);
    auction.Place(Blue, 6);
    Deals::OpenAuction(auction);
    const std::string blue = auction.TextOf("AuctionWindow/Blue/TXT_Name");
    // The colour tag around the name is the window's own, so here markup is expected, but only
    // outside the name.
    EXPECT_EQ(blue, "<color=" + std::string(auction.Player(Blue).GetColorString()) + ">‹b›Xe...</color>");
    EXPECT_EQ(Markup::ToStyledText(blue).find("<b>"), std::string::npos);
    EXPECT_THAT(auction.TextOf("AuctionWindow/Red/TXT_Name"), testing::HasSubstr(">Barth...<"));
}

TEST(TradeWindow, MovesAnItemOnlyByASidewaysDragOntoAnotherList) {
    TestBoard board;
    board.Give(Blue, {12, 5, 39, 1});
    board.Player(Blue).Jailer().AddJailFreeCard();
    Deals::OpenTrade(board, Red);
    board.RunFor(0.5f);
    // The list has its own order, whatever order the squares were given in: streets by number,
    // then the railroad, the company and the card.
    const std::vector<std::string> inOrder{"Land1Store", "Land39Zapple", "Land5Railroad", "Land12ElectricCompany",
                                           "Fortpass"};
    // Presses and drags the same item each time, whatever point the pointer starts from, and
    // returns what is left in the idle list. The refused drags must leave the list untouched, as
    // the next one starts from it.
    const auto drag = [&](Vector2 from, Vector2 by) {
        board.Game().Input().PressPointer(from);
        board.Find("TradeFromPlayer/Land39Zapple").Call("pressed");
        board.Drag(from, from + by);
        return Deals::ItemsIn(board, "TradeFromPlayer/IdleContent");
    };

    const Vector2 middle = board.CentreOf(board.Find("TradeFromPlayer/ScrollIdle"));
    // Just short of halfway between the two lists, so that a drag of about 80 can end over the
    // deal list. From the middle, a short drag would stay over its own list.
    const Vector2 border = Lerp(middle, board.CentreOf(board.Find("TradeFromPlayer/ScrollDeal")), 0.48f);
    EXPECT_EQ(drag(border, {79, 0}), inOrder) << "too short";
    EXPECT_EQ(drag(border, {100, 110}), inOrder) << "more down than across";
    EXPECT_EQ(drag(middle, {100, 0}), inOrder) << "onto its own list";
    EXPECT_EQ(drag(middle, {600, 500}), inOrder) << "onto no list";
    // 81 is enough where 79 was not, so the least distance lies between them.
    EXPECT_EQ(drag(border, {81, 0}).size(), 4u);
    EXPECT_THAT(Deals::ItemsIn(board, "TradeFromPlayer/DealContent"), ElementsAre("Land39Zapple"));

    Deals::DragAcross(board, "Land39Zapple");
    // An item taken back returns to its sorted place and not to the end of the list.
    EXPECT_EQ(Deals::ItemsIn(board, "TradeFromPlayer/IdleContent"), inOrder);
    EXPECT_EQ(board.TextOf("TradeFromPlayer/Fortpass/TXT_Name"), "Fort pass (50¥)") << "a card names what it saves";
}

TEST(TradeWindow, ShowsMoneyAsAnItemThatCanBeTakenBack) {
    TestBoard board;
    Deals::OpenTrade(board, Red);
    board.Press("TradeToPlayer/BTN_Calc");
    PressKeys(board, {"N9", "N9", "N9", "N9", "Bet"});
    // The keypad lets 9999 be typed, but the trade takes no more than the 2000 that Red has.
    EXPECT_EQ(board.Player(Red).Trader().TradeMoney(), 2000);
    EXPECT_EQ(board.TextOf("TradeToPlayer/TradeMoney/TXT_Name"), "2000¥");

    Deals::DragAcross(board, "TradeMoney");
    EXPECT_EQ(board.Player(Red).Trader().TradeMoney(), 0);
    // The slider has to follow when the money item is dragged out, or it would show a sum that is
    // no longer offered.
    EXPECT_EQ(Slider(board.Find("TradeToPlayer/SLDR_Money")).GetValue(), 0);
    EXPECT_THAT(Deals::ItemsIn(board, "TradeToPlayer/DealContent"), IsEmpty());
}

TEST(TradeWindow, OffersTheControlsOfEachPhase) {
    TestBoard board;
    board.Give(Red, {6});
    Deals::OpenTrade(board, Red, 6);
    // The slider and the keypad button appear twice, once for each side. The order on screen does
    // not matter here.
    const auto editing = UnorderedElementsAre("Land6Bar", "SLDR_Money", "SLDR_Money", "BTN_Calc", "BTN_Calc",
                                              "BTN_TradeCancel", "BTN_TradeDeal");
    EXPECT_THAT(ControlsOnScreen(board), editing);
    board.Press("BTN_TradeDeal");
    // The back key must not cancel while the device is being handed over; the transfer button
    // stays the one way on.
    board.PressKey(Key::Escape);
    EXPECT_THAT(ControlsOnScreen(board), ElementsAre("BTN_TransferDevice"));
    board.Press("BTN_TransferDevice");
    EXPECT_THAT(ControlsOnScreen(board), editing);
    EXPECT_EQ(board.TextOf("TXT_TradeDeal"), "Accept");

    board.Press("TradeFromPlayer/BTN_Calc");
    board.PressKey(Key::Escape);
    EXPECT_THAT(ControlsOnScreen(board), editing) << "the back key closes the keypad first";
    board.PressKey(Key::Escape);
    EXPECT_FALSE(board.TM().IsOpen());
    EXPECT_TRUE(UI::IsTurnWnd());
}

TEST(TradeWindow, LetsAPersonWithdrawAnOfferThatAComputerPlayerIsWeighing) {
    TestBoard board("HB");
    board.Give(Red, {6});
    Deals::OpenTrade(board, Red, 6);
    board.Press("TradeFromPlayer/BTN_Calc");
    PressKeys(board, {"N1", "N5", "N0", "N0", "Bet"});
    // The computer player answers in the next frame, so these presses come within the frame of the offer.
    const auto tap = [&](std::string_view path) {
        const SceneObject button = board.FindUsable(path);
        ASSERT_TRUE(button) << path << " is not offered";
        board.BeginPress(button);
        board.EndPress(button);
    };
    tap("BTN_TradeDeal");
    // A computer player needs no handover of the device, so it holds the offer as soon as the
    // button is released.
    ASSERT_TRUE(board.TM().IsHeldBy(board.Player(Red)));
    EXPECT_EQ(board.TextOf("TXT_TradeDeal"), "Accept");
    tap("BTN_TradeDeal");
    EXPECT_TRUE(board.TM().IsHeldBy(board.Player(Red))) << "the acceptance is the computer player's to give";

    tap("BTN_TradeCancel");
    // Gives the computer player's pending answer time to arrive; by then the trade is closed and
    // the answer must change nothing.
    board.RunFor(1);
    EXPECT_FALSE(board.TM().IsOpen());
    EXPECT_EQ(board.Property(6).Owner(), &board.Player(Red)) << "the computer player's yes came too late";
    EXPECT_EQ(board.Player(Blue).Money(), Constants::PlayerMoneyStartValue);
    EXPECT_TRUE(UI::IsTurnWnd());
}

} // namespace
} // namespace vc
