#pragma once

#include "core/BoardBehaviour.h"
#include "presentation/windows/BoardWindow.h"

namespace vc {

/// Decides which of the board's windows the game's messages open, and on which device.
class BoardWindowsHandler : public BoardBehaviour {
public:
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    /// Opens the window unless its flags forbid it now. `forceOpen` is for what a person asks to see.
    void OpenWnd(BoardWindow& window, bool forceOpen = false);
    void OpenTurnWnd();
    /// Closes everything above the main window and opens the turn window on it.
    void ClearToTurnWnd();

    BoardWindow* wndMain = nullptr;
    BoardWindow* wndTurn = nullptr;
    BoardWindow* wndPlayer = nullptr;
    BoardWindow* wndLand = nullptr;
    BoardWindow* wndAuction = nullptr;
    BoardWindow* wndTrade = nullptr;
    BoardWindow* wndCard = nullptr;
    BoardWindow* wndPause = nullptr;
    BoardWindow* wndGameOver = nullptr;
    BoardWindow* wndLoading = nullptr;

private:
    Subscription _onCardClosing;
    void OnEndTurn();
    void OnCardClosing();
    void OnPlayerLost(int playerId, bool isDisconnected);
    void ShowResults();
};

} // namespace vc
