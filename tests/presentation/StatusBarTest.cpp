/*
 * These tests read the player panels: their order, the money and its change badge, how they answer
 * a tap or a hold, and what remains of a player who has lost. Money is changed directly on the
 * players, and the panels are expected to follow without further help.
 */
#include "BoardViews.h"
#include "engine/Markup.h"
#include "engine/scene/Animator.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/cameras/MainCamera.h"

namespace vc {
namespace {

/// Empty while the badge does not show.
std::string Badge(GameRig& game, const std::string& owner) {
    // The text counts only while the badge is visible and its animator is in the state "Shown", so
    // a text left over from an earlier change is not reported.
    const Animator badge(game.Find(owner + "/IMG_Delta"));
    return badge.IsVisible() && badge.StateName() == "Shown" ? game.TextOf(owner + "/TXT_Delta") : "";
}

TEST(StatusBar, PanelsStandInMoveOrderWhicheverColoursAreSeated) {
    for (const char* seats : {"HHHH", "H-HH", "-H-H"}) {
        // Several seeds are tried so that the panels are checked against more than one possible
        // move order.
        for (const std::uint64_t seed : {1, 2, 3}) {
            TestBoard game(BoardRig::NewGame{seats}, {.seed = seed});
            Names order;
            for (const BoardPlayer* player : game.PM().Players()) order.push_back(player->ToString());
            EXPECT_EQ(ShownChildren(game, "StatusBar/Panels"), order) << seats;
        }
    }
}

TEST(StatusBar, ABadgeFlashesWhereTheMoneyIsShown) {
    TestBoard game("HH");
    // A change of zero must not flash a badge.
    game.Player(Red).ChangeMoneyValue(0);
    EXPECT_EQ(Badge(game, "StatusBar/Red"), "");
    game.Player(Red).ChangeMoneyValue(-50);
    EXPECT_EQ(Badge(game, "StatusBar/Red"), "-50¥");
    EXPECT_EQ(game.TextOf("StatusBar/Red/TXT_Data"), "Red: <color=#000000>1950¥</color>");
    game.RunFor(Constants::PlayerStatusMoneyDeltaDelay + 0.1f);
    EXPECT_EQ(Badge(game, "StatusBar/Red"), "");

    // With the land window open, the badge belongs to the top display. It must not be repeated on
    // the status bar once the window closes, though the panel shows the new 2025¥.
    Touch(1);
    game.Player(Blue).ChangeMoneyValue(25);
    EXPECT_EQ(Badge(game, "TopDelta/Blue"), "+25¥");
    game.PressKey(Key::Escape);
    EXPECT_EQ(Badge(game, "StatusBar/Blue"), "");
    EXPECT_EQ(game.TextOf("StatusBar/Blue/TXT_Data"), "Blue: 2025¥");
    EXPECT_FALSE(game.Find("StatusBar/Blue/IMG_Timer").IsVisible());
}

TEST(StatusBar, AHoldTurnsTheCameraAndOpensNothing) {
    TestBoard game("HH");
    game.Place(Red, 25);
    game.RunFor(2);
    // 0.8 seconds counts as a hold and, further down, 0.7 as a tap, so the limit lies between
    // them.
    game.Press("StatusBar/Red/BTN_Player", 0.8f);
    game.RunFor(1);
    EXPECT_EQ(game.WindowState(), EWindow::TurnWindow);
    EXPECT_EQ(game.CamM().mainCamera->Position(), game.Find("CameraTop/Pos2").GetTransform().Position());

    game.Press("StatusBar/Red/BTN_Player", 0.7f);
    EXPECT_EQ(game.WindowState(), EWindow::PlayerWindow);
}

TEST(StatusBar, ALostPlayersPanelStaysButTakesNoTaps) {
    BoardData save = BoardRig::Opening("HHH");
    // The name contains markup, which the panel has to show as plain characters.
    save.playersData[Blue].name = "<b>Bo";
    save.playersData[Blue].money = -1;
    TestBoard game(save);
    // The save already starts Blue in debt. The balance goes to 0 and back to -1, so the debt also
    // arises from a change during play.
    game.CurPlayer().ChangeMoneyValue(1);
    game.CurPlayer().ChangeMoneyValue(-1);
    game.Press("BTN_Bankrupt");
    EXPECT_EQ(game.TextOf("StatusBar/Blue/TXT_Data"), Markup::Neutralize("<b>Bo") + ": Bankrupt");
    EXPECT_TRUE(game.Find("StatusBar/Blue").IsVisible());
    EXPECT_FALSE(game.FindUsable("StatusBar/Blue/BTN_Player"));
    EXPECT_EQ(game.TextOf("StatusBar/Red/TXT_Data"), "Red: 2000¥");
}

} // namespace
} // namespace vc
