/*
 * These tests follow the turn window through rolling, buying, ending a turn, jail and debt, and
 * then the card window. Most of them prepare a roll or place a player, act through the buttons,
 * and compare the set of buttons on offer at each step. Two notions are kept apart: the buttons
 * that are displayed and those that accept a press. For a short time after a window or a turn
 * ends, the two differ on purpose.
 */
#include "BoardViews.h"
#include "harness/Throws.h"
#include "rules/dice/RollDiceManager.h"

namespace vc {
namespace {

constexpr int Cafe = 8, Jail = 10, Beach = 20, Police = 30, Chance = 7;

TEST(TurnWindow, OffersOneMainActionAtEachStepOfATurn) {
    TestBoard game("HH");
    EXPECT_EQ(TurnButtons(game), Names{"TurnRollDice"});

    // 5 + 5 ends on the jail square, but only as a visit, so the player may roll again.
    PrepareRoll(5, 5);
    game.Press("BTN_TurnRollDice");
    EXPECT_EQ(game.WindowState(), EWindow::MainBoardWindow);
    EXPECT_FALSE(game.FindUsable("BTN_Player")) << "no list can be opened under a rolling token";
    game.FinishMove();
    EXPECT_EQ(TurnButtons(game), Names{"TurnRollDice"}) << "a double rolls again";
    EXPECT_TRUE(game.FindUsable("BTN_Player"));

    game.LandOn(Cafe);
    game.Press("BTN_LandMenuBuy");
    EXPECT_EQ(TurnButtons(game), Names{}) << "the purchase has the stage for a moment";
    game.RunFor(1);
    EXPECT_EQ(TurnButtons(game), (Names{"TurnOver", "MyProperties"}));
    game.Press("BTN_TurnOver");
    EXPECT_EQ(game.CurPlayer().ID(), Red);
}

TEST(TurnWindow, TheLongerTheHoldTheStrongerTheThrow) {
    // No hold gives 0.3, and a long one is capped at 1. Half the way between them is 0.3 + 0.7 / 2
    // = 0.65, reached after 0.875 seconds.
    for (const auto& [seconds, strength] : {std::pair{0.0f, 0.3f}, {0.875f, 0.65f}, {3.0f, 1.0f}}) {
        TestBoard game("HH");
        game.Press("BTN_TurnRollDice", seconds);
        EXPECT_NEAR(RollDiceManager::Instance().ThrowForce(), strength, 0.02f);
        EXPECT_TRUE(game.Turn().IsMoveUnderWay());
        EXPECT_EQ(Image(game.Find("Turn/IMG_ProgressBar")).FillAmount(), 0);
    }
}

TEST(TurnWindow, APauseDuringTheHoldThrowsNothing) {
    TestBoard game("HH");
    // The button is fetched before the pause, and its press and release are sent separately, so
    // that the pause can fall between them. The late release must then do nothing.
    const SceneObject roll = game.FindUsable("BTN_TurnRollDice");
    roll.Call("pressed");
    game.PressKey(Key::Escape);
    game.Press("BTN_Continue");
    game.RunFor(SettlingSeconds);
    roll.Call("released");
    EXPECT_FALSE(game.Turn().IsMoveUnderWay());
}

TEST(TurnWindow, TheSecondTapOfADoubleTapHitsNothing) {
    TestBoard game("HHH");
    // 0.3 seconds after a step the buttons are displayed but do not respond yet, so a second tap
    // in the same place has no effect.
    const auto expectAPause = [&](const char* after) {
        game.RunFor(0.3f);
        EXPECT_EQ(UsableButtons(game, "TurnWindow"), Names{}) << after;
        EXPECT_NE(TurnButtons(game), Names{}) << after;
    };
    game.LandOn(Beach);
    game.Press("BTN_Player");
    game.Press("BTN_LandMenuClose");
    expectAPause("closing a window");
    game.Press("BTN_TurnOver");
    expectAPause("the end of a turn");
    // 2000 - 2001 puts the player in debt. With three players, one bankruptcy passes the turn to
    // Green instead of ending the game.
    game.CurPlayer().ChangeMoneyValue(-2001);
    game.Press("BTN_Bankrupt");
    expectAPause("a bankruptcy");
    EXPECT_EQ(game.CurPlayer().ID(), Green);
}

TEST(TurnWindow, ShowsNothingForAComputerPlayerOrOnTheWayToJail) {
    TestBoard game("HB");
    // From three squares before it, a roll of 1 + 2 reaches the Police, which sends Blue to jail.
    game.Place(Blue, Police - 3);
    PrepareRoll(1, 2);
    game.Press("BTN_TurnRollDice");
    bool wasRedsTurn = false;
    game.RunUntil([&] {
        wasRedsTurn |= game.CurPlayer().ID() == Red;
        // The return comes before the check, because buttons are allowed again once the turn is
        // back with Blue. An auction or a first failure also ends the run, so one fault is not
        // reported at every step.
        if (wasRedsTurn && game.CurPlayer().ID() == Blue) return true;
        EXPECT_EQ(UsableButtons(game, "TurnWindow"), Names{});
        return UI::IsAuctionWnd() || testing::Test::HasFailure();
    });
    EXPECT_TRUE(wasRedsTurn);
    EXPECT_EQ(game.Player(Blue).LandId(), Jail);
}

TEST(TurnWindow, JailOffersTheWaysOutThatThePlayerHas) {
    TestBoard game("HH");
    game.Jail(Red);
    game.Give(Red, {Cafe});
    // 49¥ is one short of the fee. Mortgaging the Cafe adds 50, which makes 99, and paying 50
    // leaves 49 again.
    game.Player(Red).SetMoney(49);
    game.EndTurn();
    EXPECT_TRUE(game.Find("Dimmer").IsVisible());
    EXPECT_EQ(TurnButtons(game), (Names{"TurnRollDice", "MyProperties"}));

    game.Press("BTN_MyProperties");
    game.Press("BTN_LandMenuMortgage");
    game.Press("BTN_LandMenuClose");
    EXPECT_EQ(TurnButtons(game), (Names{"TurnRollDice", "InJailPay", "MyProperties"})) << "the mortgage buys a way out";
    EXPECT_EQ(game.TextOf("TXT_InJailPay"), "Pay 50¥");

    game.Press("BTN_InJailPay");
    EXPECT_EQ(game.Player(Red).Money(), 49);
    // Paying does not use up the turn: the player can still roll.
    EXPECT_EQ(TurnButtons(game), (Names{"TurnRollDice", "MyProperties"}));
    EXPECT_FALSE(game.Find("InJail").IsVisible());
    EXPECT_FALSE(game.Find("Dimmer").IsVisible());
}

TEST(TurnWindow, AJailedDebtorCanGoBankruptOrPayUpAndUseACard) {
    TestBoard game("HH");
    game.Jail(Red);
    game.Give(Red, {Cafe});
    game.Player(Red).Jailer().AddJailFreeCard();
    game.Player(Red).SetMoney(-10);
    game.EndTurn();
    // While in debt, the player cannot roll or use the card.
    EXPECT_EQ(TurnButtons(game), (Names{"Bankrupt", "MyProperties"}));

    game.Press("BTN_MyProperties");
    game.Press("BTN_LandMenuMortgage");
    game.PressKey(Key::Escape);
    // The mortgage turns -10 into 40. That clears the debt but does not reach the 50¥ fee, so the
    // card is offered and paying is not.
    EXPECT_EQ(TurnButtons(game), (Names{"TurnRollDice", "InJailUseCard", "MyProperties"}));
    game.Press("BTN_InJailUseCard");
    EXPECT_FALSE(game.Player(Red).InJail());
}

TEST(CardWindow, WaitsForAPersonAndCountsDownForAComputerPlayer) {
    TestBoard game("HB");
    game.LandOn(Chance);
    // The card is still open after 15 seconds and its button shows no countdown, because a person
    // has to close it.
    game.RunFor(15);
    ASSERT_EQ(game.WindowState(), EWindow::CardWindow);
    EXPECT_EQ(game.TextOf("TXT_Type"), "Fair Wind");
    EXPECT_NE(game.TextOf("CardWindow/TXT_Description"), "");
    EXPECT_EQ(game.TextOf("TXT_CardClose"), "Close");
    game.PressKey(Key::Escape);
    EXPECT_EQ(game.WindowState(), EWindow::TurnWindow) << "the key closes the card and does not also pause";

    game.FinishMove();
    game.EndTurn();
    // 3 + 4 takes the computer player from the start to the Chance square, 7.
    PrepareRoll(3, 4);
    ASSERT_TRUE(game.RunUntil(UI::IsCardWnd));
    game.RunFor(1);
    // One second into the countdown nine are left, so it starts from ten.
    EXPECT_EQ(game.TextOf("TXT_CardClose"), "Close (9)");
}

} // namespace
} // namespace vc
