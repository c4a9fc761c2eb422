/*
 * These tests run one online game on three devices and compare what each player sees and may do.
 * Input goes to one device through the table, and time must run on before its effect is checked on
 * another. Set-up that bypasses the buttons is applied to all devices, so that their boards agree.
 * Players are named by their place in the move order, and a player's id doubles as the index of
 * the device.
 */
#include "BoardViews.h"
#include "core/roots/RootGame.h"
#include "harness/OnlineTable.h"
#include "harness/Throws.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/cameras/LandCamera.h"
#include "rules/cards/CardsManager.h"

namespace vc {
namespace {

constexpr int Shop = 1, Chest = 2, Supermarket = 3, Cableway = 13;

/// Three devices at the start of a game. The device with a number has the player with that id.
class OnlineViews : public testing::Test, protected BoardShortcuts {
protected:
    static constexpr int Devices = 3;

    OnlineViews() {
        for (int device = 0; device < Devices; ++device) table.Add("Player" + std::to_string(device), device + 1);
        table.StartGame();
        table.RunFor(1);
        table.On(0, [this] {
            // The move order is read from the started game, not assumed, so the tests hold whoever
            // begins.
            mover = PM().Players()[0]->ID();
            next = PM().Players()[1]->ID();
            last = PM().Players()[2]->ID();
        });
    }
    // After each test, none of the devices may have reported an error, including those that the
    // test itself did not look at.
    ~OnlineViews() override {
        for (int device = 0; device < Devices; ++device) EXPECT_THAT(Rig(device).Errors(), testing::IsEmpty());
    }

    GameRig& Rig(int device) { return *table[device].rig; }
    std::string PanelOf(int id) {
        return table.On(id, [id] { return "StatusBar/" + BoardRig::Player(id).ToString(); });
    }
    // Runs the action once on each device, with that device as the current one.
    void OnAll(const std::function<void()>& action) {
        for (int device = 0; device < Devices; ++device) table.On(device, action);
    }

    OnlineTable table;
    int mover = 0, next = 0, last = 0;
};

TEST_F(OnlineViews, OnlyTheMoverActsWhileTheOthersMayBrowse) {
    OnAll([&] { BoardRig::Give(last, {Shop}); });
    EXPECT_EQ(UsableButtons(Rig(next), "TurnWindow"), Names{});
    table.Press(next, PanelOf(last) + "/BTN_Player");
    table.Press(last, PanelOf(last) + "/BTN_Player");
    EXPECT_EQ(MenuButtons(Rig(next)), Names{"Close"});
    EXPECT_EQ(MenuButtons(Rig(last)), Names{"Close"}) << "not even with a property of one's own";

    // 1 + 2 leads to the Supermarket on square 3. The roll is prepared on the mover's device
    // alone, and the others have to learn the result from the game.
    table.On(mover, [] { PrepareRoll(1, 2); });
    table.Press(mover, "BTN_TurnRollDice");
    table.Press(mover, "BTN_LandMenuBuy");
    table.Press(mover, "BTN_TurnOver");
    table.RunFor(1);
    EXPECT_EQ(table.On(last, [] { return BoardRig::Property(Supermarket).Owner()->ID(); }), mover);
    // The last player's open list survives the purchase and the change of turn. The next player
    // was browsing too, but now has to roll, so there the turn window is usable again.
    EXPECT_EQ(Rig(last).WindowState(), EWindow::PlayerWindow);
    EXPECT_EQ(UsableButtons(Rig(next), "TurnWindow"), Names{"TurnRollDice"});
}

TEST_F(OnlineViews, ABrowsersCloseUpOutlastsACardDrawnMeanwhile) {
    constexpr int BankError = 1;
    // Gives the state of the close-up camera as a number, or -1 while it is not showing. For a
    // close-up of a land, that number is the land's id.
    const auto shot = [this] {
        return table.On(next, [] {
            const LandCamera& camera = *CamM().landCamera;
            return camera.IsShowing() ? static_cast<int>(camera.State()) : -1;
        });
    };
    OnAll([&] {
        BoardRig::Stack(CardM().ChestCards(), BankError);
        // Puts the mover three squares before the Chest, counted backwards past the start. On a
        // board of 40 squares that is 2 + 40 - 3 = 39, and a roll of 3 then wraps round to 2.
        BoardRig::Place(mover, Chest + Constants::LandsCount - 3);
    });
    table.On(next, [] { Touch(Cableway); });
    table.RunFor(1);
    ASSERT_EQ(shot(), Cableway);

    table.On(mover, [] { PrepareRoll(1, 2); });
    table.Press(mover, "BTN_TurnRollDice");
    table.RunUntil(next, UI::IsCardWnd);
    // The card borrows the browser's camera while it is open. Closing it must bring back the
    // window and the close-up of the Cableway.
    EXPECT_EQ(shot(), static_cast<int>(ELandCameraState::CardBonus));
    table.Press(mover, "BTN_CardClose");
    table.RunFor(1);
    EXPECT_EQ(Rig(next).WindowState(), EWindow::LandWindow);
    EXPECT_EQ(shot(), Cableway);
}

TEST_F(OnlineViews, TheTimerRunsOnTheMoversPanelAndNoPauseStopsIt) {
    GameRig& onlooker = Rig(next);
    const auto seconds = [&] { return std::stoi(onlooker.TextOf(PanelOf(mover) + "/TXT_Timer")); };
    EXPECT_TRUE(onlooker.Find(PanelOf(mover) + "/IMG_Timer").IsVisible());
    EXPECT_FALSE(onlooker.Find(PanelOf(next) + "/IMG_Timer").IsVisible());

    const int before = seconds();
    table.Press(next, "BTN_Pause");
    table.RunFor(10);
    // The pause window is open for these ten seconds, yet the timer loses them all. The tolerance
    // of 1 allows for reading whole seconds.
    EXPECT_NEAR(seconds(), before - 10, 1);
    // The bar is full at 60 seconds, so 45 left would fill 0.75 of it.
    EXPECT_NEAR(Image(onlooker.Find(PanelOf(mover) + "/IMG_TimerValue")).FillAmount(), seconds() / 60.0, 0.02);
    EXPECT_EQ(onlooker.Game().Time().Scale(), 1);
    EXPECT_EQ(onlooker.TextOf("TXT_Menu"), "Surrender");
}

TEST_F(OnlineViews, ALoserWatchesFromTheResultsWhichTellBankruptcyFromLeaving) {
    // 2000 - 2001 leaves the mover at -1, which is enough to offer bankruptcy.
    OnAll([&] { BoardRig::Player(mover).ChangeMoneyValue(-2001); });
    table.Press(mover, "BTN_Bankrupt");
    table.RunFor(1);
    GameRig& loser = Rig(mover);
    ASSERT_EQ(loser.WindowState(), EWindow::GameOverWindow);
    EXPECT_EQ(Rig(next).WindowState(), EWindow::TurnWindow);
    EXPECT_FALSE(loser.Find("Result0/IMG_Shadow").IsVisible()) << "nobody has won yet";

    // The last player leaves through the pause menu. That leaves one player in the game, so the
    // results now have a winner.
    for (const char* button : {"BTN_Pause", "BTN_Menu", "BTN_GoToMenu"}) table.Press(last, button);
    table.RunUntil(next, UI::IsGameOverWnd);
    table.RunFor(1);
    for (GameRig* rig : {&loser, &Rig(next)}) {
        EXPECT_TRUE(rig->Find("Result0/IMG_Shadow").IsVisible());
        EXPECT_FALSE(rig->Find("Result0/Reward").IsVisible()) << "the game was too short";
        // Those who drop out later rank higher: the player who left stands above the one who went
        // bankrupt first.
        EXPECT_EQ(rig->TextOf("Result1/TXT_Money"), "Left the game");
        EXPECT_EQ(rig->TextOf("Result2/TXT_Money"), "Bankrupt");
    }
}

} // namespace
} // namespace vc
