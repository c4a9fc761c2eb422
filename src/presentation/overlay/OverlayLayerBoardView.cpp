/*
 * Shows the chat in multiplayer games only, and answers the pause button by opening the pause
 * window before it announces the press.
 */
#include "presentation/overlay/OverlayLayerBoardView.h"

#include "core/windows/WindowsManager.h"
#include "presentation/windows/BoardWindowsHandler.h"

namespace vc {

void OverlayLayerBoardView::Start() {
    BoardView::Start();
    Find("GameChat").SetActive(IsMultiplayer());
}

void OverlayLayerBoardView::OnButtonClick(const Button& button) {
    if (button.Name() != "BTN_Pause") return;
    WM().OpenWindow(*WH().wndPause);
    Messenger::Notify(EInteraction::PauseBtnPressed);
}

} // namespace vc
