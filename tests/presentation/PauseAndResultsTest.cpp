/*
 * These tests cover the pause window, the exit question behind it and the results at the end.
 * Pausing is observed through the time scale of the application, which has to be restored on every
 * way out tested here, including the return to the menu. The results test plays a game down to one
 * player and then checks that no other window can cover the ranking.
 */
#include "BoardViews.h"
#include "core/profile/MenuSaveData.h"
#include "core/roots/LevelManager.h"
#include "core/windows/WindowsManager.h"
#include "presentation/windows/BoardWindowsHandler.h"

namespace vc {
namespace {

bool IsFrozen() {
    return App().Time().Scale() != Constants::PauseNormalTimeValue;
}

TEST(PauseWindow, FreezesHoweverItWasOpenedAndThawsHoweverItIsLeft) {
    TestBoard game("HH");
    // The third way skips the input and opens the window through the manager, so freezing cannot
    // depend on the button or the key.
    const std::function<void()> openings[] = {
        [&] { game.Press("BTN_Pause"); },
        [&] { game.PressKey(Key::Escape); },
        [&] { BaseBehaviour::WM().OpenWindow(*game.WH().wndPause); },
    };
    const std::function<void()> leavings[] = {
        [&] { game.Press("BTN_Continue"); },
        [&] { game.PressKey(Key::Escape); },
        [&] { game.WH().ClearToTurnWnd(); },
    };
    // All nine pairs run on the same board, so a pause that is not fully undone would upset the
    // next pair.
    for (const auto& open : openings) {
        for (const auto& leave : leavings) {
            open();
            game.RunFor(SettlingSeconds);
            ASSERT_TRUE(IsFrozen());
            // Full opacity shows that the window finishes fading in although game time stands
            // still.
            EXPECT_EQ(game.Find("PauseWindow").Get<float>("opacity"), 1);
            leave();
            ASSERT_FALSE(IsFrozen());
            EXPECT_EQ(game.WindowState(), EWindow::TurnWindow);
        }
    }
}

TEST(PauseWindow, HoldsAComputerPlayerInMidMoveUntilTheMenu) {
    TestBoard game("BH");
    // Stops as soon as the token reaches square 1, in the middle of the computer player's move.
    game.RunUntil([&] { return game.Player(Blue).LandId() == 1; });
    game.Press("BTN_Pause");
    game.Press("BTN_Menu");
    EXPECT_TRUE(game.Find("TXT_ExitSaved").IsVisible());
    EXPECT_FALSE(game.Find("ExitToMenuWindow/TXT_Exit").IsVisible());
    game.RunFor(10);
    // Escape answers the exit question by going back to the pause window, not to the game, so the
    // token must still be held.
    game.PressKey(Key::Escape);
    EXPECT_EQ(game.WindowState(), EWindow::PauseWindow);
    game.Press("BTN_Menu");
    game.Press("BTN_Stay");
    game.RunFor(10);
    EXPECT_EQ(game.Player(Blue).LandId(), 1);

    game.Press("BTN_Menu");
    game.Press("BTN_GoToMenu");
    // The run ends at the menu or at the first thaw, whichever comes first. A thaw before the menu
    // would let the computer player move on, and the next check would catch it.
    EXPECT_TRUE(game.RunUntil([] { return LevelManager::IsMenuScene() || !IsFrozen(); }));
    EXPECT_TRUE(LevelManager::IsMenuScene());
    EXPECT_FALSE(IsFrozen());
}

TEST(PauseWindow, ItsButtonLooksUnusableWhileItCannotPause) {
    TestBoard game("HB");
    const Button pause(game.Find("BTN_Pause"));
    // Reads the look of the button apart from IsUsable, because the two must change together.
    const auto looksUsable = [&] { return pause.Get<bool>("interactable"); };
    game.RunFor(SettlingSeconds);
    EXPECT_TRUE(pause.IsUsable());
    EXPECT_TRUE(looksUsable());

    constexpr int Chance = 7;
    game.LandOn(Chance);
    ASSERT_TRUE(game.RunUntil(UI::IsCardWnd));
    EXPECT_FALSE(pause.IsUsable());
    EXPECT_FALSE(looksUsable()) << "a tap on a button that shows as usable must not be lost";

    game.PressKey(Key::Escape);
    game.RunFor(SettlingSeconds);
    EXPECT_TRUE(pause.IsUsable());
    EXPECT_TRUE(looksUsable());
}

TEST(PauseWindow, ItsSwitchesShowAndChangeTheSettings) {
    // Music is switched off beforehand so that the two sliders start differently. One press then
    // flips each setting.
    TestBoard game("HH", {.prepare = [](Application&) { MenuSaveData::Settings::SetMusicEnabled(false); }});
    game.Press("BTN_Pause");
    EXPECT_EQ(Slider(game.Find("SLDR_Sound")).GetValue(), 1);
    EXPECT_EQ(Slider(game.Find("SLDR_Music")).GetValue(), 0);
    game.Press("SLDR_Sound");
    game.Press("SLDR_Music");
    EXPECT_FALSE(MenuSaveData::Settings::IsSoundEnabled());
    EXPECT_TRUE(MenuSaveData::Settings::IsMusicEnabled());
}

TEST(GameOverWindow, RanksThePlayersAndIsTheLastWindowToOpen) {
    TestBoard game("HH-H");
    for (int loser = 0; loser < 2; ++loser) {
        // Each current player drops from 2000 to -1. Blue goes first and Red second, so Blue ends
        // up third.
        game.CurPlayer().ChangeMoneyValue(-2001);
        game.PressWhenUsable("BTN_Bankrupt");
    }
    // Touching a square normally opens the land window, and Escape normally pauses. After the end
    // neither may replace the results.
    Touch(1);
    game.PressKey(Key::Escape);
    ASSERT_EQ(game.WindowState(), EWindow::GameOverWindow);

    Names rows;
    for (const std::string& row : ShownChildren(game, "PlayersResults/Rows"))
        rows.push_back(game.TextOf(row + "/TXT_Number") + game.TextOf(row + "/TXT_Name") +
                       game.TextOf(row + "/TXT_Money"));
    EXPECT_EQ(rows, (Names{"1.Yellow2000¥", "2.RedBankrupt", "3.BlueBankrupt"}));
    EXPECT_TRUE(game.Find("Result0/IMG_Shadow").IsVisible());
    EXPECT_FALSE(game.Find("Result0/Reward").IsVisible());

    game.Press("BTN_ReturnToMenu");
    EXPECT_TRUE(game.RunUntil(LevelManager::IsMenuScene));
}

} // namespace
} // namespace vc
