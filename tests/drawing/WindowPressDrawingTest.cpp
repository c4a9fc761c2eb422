#include "app/AppWindow.h"
#include "core/windows/WindowsManager.h"
#include "platform/adverts/AdvertPlayer.h"
#include "platform/adverts/HouseAdvertPlayer.h"
#include "presentation/windows/BoardWindowsHandler.h"
#include "support/TestBoard.h"

#include <functional>

namespace vc {
namespace {

// The turn window replaces the pause window, as it does online when the turn changes, at one of several moments of a
// press on the pause window's leave button, which lies over a square of the board. Only the toolkit's own delivery
// of a press shows where it goes, hence the window.
TEST(ClosingWindow, APressMeantForItNeverTapsTheBoardButOneAfterItIsGoneDoes) {
    const struct {
        const char* when;
        /// Negative: the window closes while the button is held.
        int framesBeforePress;
        float frameSeconds;
        UI::EState afterRelease;
    } presses[] = {
        {"while held", -1, 0, UI::EState::TurnWindow},
        {"while it fades", 2, GameRig::FrameSeconds, UI::EState::TurnWindow},
        // The press comes in while the screen still shows the frame before.
        {"by a frame that takes the whole fade", 1, 0.2f, UI::EState::TurnWindow},
        // The player saw the button, and their press is on its way when the window goes.
        {"just before the press", 12, GameRig::FrameSeconds, UI::EState::TurnWindow},
        {"once it is gone", 40, GameRig::FrameSeconds, UI::EState::LandWindow},
    };
    TestBoard board("HH", {.windowSize = Vector2{640, 360}});
    board.RunFor(1.5f);
    for (const auto& [when, framesBeforePress, frameSeconds, afterRelease] : presses) {
        board.PressKey(Key::Escape);
        board.RunFor(1);
        ASSERT_TRUE(UI::IsPauseWnd());
        const Vector2 button = board.CentreOf(board.Find("PauseWindow/BTN_Menu"));
        if (framesBeforePress >= 0) board.WH().ClearToTurnWnd();
        for (int frame = 0; frame < framesBeforePress; ++frame) board.Frame(frameSeconds);
        board.PointerDown(button);
        if (framesBeforePress < 0) board.WH().ClearToTurnWnd();
        board.RunFor(0.5f);
        board.PointerUp(button);
        board.RunFor(1);
        EXPECT_EQ(UI::NameOf(UI::State()), UI::NameOf(afterRelease)) << "Closed " << when;
    }
}

// A press that was dropped and whose release never came, as when the pointer is grabbed away while it is held, does
// not take the next press with it.
TEST(ClosingWindow, APressAfterADroppedOneWhoseReleaseWasLostTapsTheBoard) {
    TestBoard board("HH", {.windowSize = Vector2{640, 360}});
    board.RunFor(1.5f);
    board.PressKey(Key::Escape);
    board.RunFor(1);
    const Vector2 button = board.CentreOf(board.Find("PauseWindow/BTN_Menu"));
    board.WH().ClearToTurnWnd();
    board.PointerDown(button);
    board.RunFor(1);
    board.PointerDown(button);
    board.PointerUp(button);
    board.RunFor(1);
    EXPECT_TRUE(UI::IsLandWnd());
}

// An advert that ends on its own as the player reaches for its skip button leaves the land window beneath it as it
// was; a press that comes well after it has gone reaches that window.
TEST(ClosingWindow, APressMeantForAnAdvertThatEndedNeverReachesTheWindowBeneath) {
    for (const float afterEnd : {0.1f, 0.4f, 1.0f}) {
        TestBoard board("HH", {.windowSize = Vector2{640, 360}});
        board.LandOn(8);
        ASSERT_TRUE(UI::IsLandWnd());
        App().Service<AdvertPlayer>().Show(AdvertPlayer::Interstitial);
        board.RunFor(1);
        const Vector2 skip = board.CentreOf(board.Find("AdvertSheet/BTN_Skip"));
        board.RunUntil([&] { return !board.FindUsable("AdvertSheet/BTN_Skip"); }, HouseAdvertPlayer::Seconds);
        board.RunFor(afterEnd);
        board.PointerDown(skip);
        board.PointerUp(skip);
        board.RunFor(0.5f);
        EXPECT_EQ(board.Player(Blue).Money() < 2000, afterEnd > 0.5f) << afterEnd;
    }
}

// Only a press where the screen changed is held off. The turn window keeps to its corner, so a press on the game log's
// button just after that window opened or closed by itself is the player's own; a press on the land window that has
// just come up by itself, over the whole board, was aimed at what lay there before.
TEST(ChangingWindow, HoldsOffOnlyAPressThatLandsWhereTheScreenChanged) {
    const auto isLogOpen = [](TestBoard& board) { return board.Find("Log/LoopScroll").IsVisible(); };
    const struct {
        const char* change;
        std::function<void(TestBoard&)> make;
        const char* control;
        std::function<bool(TestBoard&)> isTaken;
        bool takesIt;
    } presses[] = {
        {"the turn window closes", [](TestBoard&) { BaseBehaviour::WM().GoBack(); }, "Log/BTN_LogUp", isLogOpen, true},
        {"the turn window opens",
         [](TestBoard& board) {
             BaseBehaviour::WM().GoBack();
             board.RunFor(1);
             board.WH().ClearToTurnWnd();
         },
         "Log/BTN_LogUp", isLogOpen, true},
        {"the land window opens", [](TestBoard& board) { board.LandOn(8); }, "LandWindow/BTN_LandMenuBuy",
         [](TestBoard& board) { return board.Player(Blue).Money() < 2000; }, false},
    };
    for (const auto& [change, make, control, isTaken, takesIt] : presses) {
        TestBoard board("HH", {.windowSize = Vector2{640, 360}});
        board.RunFor(1.5f);
        ASSERT_TRUE(UI::IsTurnWnd());
        make(board);
        ASSERT_FALSE(App().Input().TakesPresses()) << change << " by itself";
        const Vector2 centre = board.CentreOf(board.Find(control));
        board.PointerDown(centre);
        board.PointerUp(centre);
        board.RunFor(1);
        EXPECT_EQ(isTaken(board), takesIt) << "A press on " << control << " as " << change;
    }
}

} // namespace
} // namespace vc
