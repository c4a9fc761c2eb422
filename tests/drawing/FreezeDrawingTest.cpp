#include "app/AppWindow.h"
#include "presentation/cameras/CamerasManager.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

/// Whether a part of the screen that no window covers changes with the lens of the camera in use.
bool IsViewLive(BoardRig& board) {
    const QRect patch(470, 110, 60, 80);
    const Camera camera = board.CamM().ActiveCamera();
    const QImage before = board.GetWindow()->grabWindow().copy(patch);
    camera.Set("fieldOfView", camera.Get<float>("fieldOfView") + 3);
    return board.GetWindow()->grabWindow().copy(patch) != before;
}

TEST(FreezeDrawing, TheViewStandsStillBehindAWindowButNotForACloseUp) {
    TestBoard board("HH", {.windowSize = Vector2{640, 360}});
    board.RunFor(1.5f);
    board.PressKey(Key::Escape);
    board.RunFor(1);
    EXPECT_FALSE(IsViewLive(board));
    board.PressKey(Key::Escape);
    board.RunFor(1);
    EXPECT_TRUE(IsViewLive(board));

    const Vector2 square = board.CamM().ActiveCamera().WorldToScreenPoint(board.Property(15).GetLowPosition(Blue));
    board.PointerDown(square);
    board.PointerUp(square);
    board.RunFor(1);
    ASSERT_TRUE(UI::IsLandWnd() && board.CamM().IsFrozen());
    EXPECT_TRUE(IsViewLive(board));
}

} // namespace
} // namespace vc
