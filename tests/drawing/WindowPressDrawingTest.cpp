#include "app/AppWindow.h"
#include "presentation/windows/BoardWindowsHandler.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

// The turn window replaces the pause window, as it does online when the turn changes, at one of three moments of a
// press on the pause window's leave button, which lies over a square of the board. Only the toolkit's own delivery
// of a press shows where it goes, hence the window.
TEST(ClosingWindow, APressMeantForItNeverTapsTheBoardButOneAfterItIsGoneDoes) {
    const struct {
        const char* when;
        /// Negative: the window closes while the button is held.
        float closedBeforePress;
        UI::EState afterRelease;
    } presses[] = {
        {"while held", -1, UI::EState::TurnWindow},
        {"while it fades", 0.05f, UI::EState::TurnWindow},
        {"once it is gone", 1, UI::EState::LandWindow},
    };
    TestBoard board("HH", {.windowSize = Vector2{640, 360}});
    board.RunFor(1.5f);
    for (const auto& [when, closedBeforePress, afterRelease] : presses) {
        board.PressKey(Key::Escape);
        board.RunFor(1);
        ASSERT_TRUE(UI::IsPauseWnd());
        const Vector2 button = board.CentreOf(board.Find("PauseWindow/BTN_Menu"));
        if (closedBeforePress >= 0) {
            board.WH().ClearToTurnWnd();
            board.RunFor(closedBeforePress);
        }
        board.PointerDown(button);
        if (closedBeforePress < 0) board.WH().ClearToTurnWnd();
        board.RunFor(0.5f);
        board.PointerUp(button);
        board.RunFor(1);
        EXPECT_EQ(UI::NameOf(UI::State()), UI::NameOf(afterRelease)) << "Closed " << when;
    }
}

} // namespace
} // namespace vc
